#!/usr/bin/env bash
# Sets everything up and runs the main job: the paint demo in a real window.
# Without a display it runs headless on the demo's input script and writes
# what the window showed to build/demo.png (and the transcript beside it).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target tavix tvx-clipholder

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec build/default/bin/tavix examples/demo.tvx
fi
echo "No display: running headless (see docs/headless.md)."
TAVIX_INPUT=examples/demo.input TAVIX_TRANSCRIPT=build/demo-transcript.txt TAVIX_SNAPSHOT=build/demo.png \
  build/default/bin/tavix --headless examples/demo.tvx
echo "Wrote build/demo.png and build/demo-transcript.txt"

#!/usr/bin/env bash
# Sets everything up and runs the main job: the Brantis shell, the kit's
# launcher, in a real window. Without a display it runs headless on
# shell/tour.input and writes what its window showed to build/brantis.png
# (and the transcript beside it).
#   scripts/run-demo.sh          the shell
#   scripts/run-demo.sh paint    the paint demo, examples/demo.tvx, the same way
set -euo pipefail
cd "$(dirname "$0")/.."

# Only what the programs need: no tests, no benchmarks (scripts/test.sh
# adds them to the same build folder).
bash scripts/install-deps.sh run
cmake --preset default -DTAVIX_TESTS=OFF -DTAVIX_BENCH=OFF >/dev/null
cmake --build --preset default -j "${TAVIX_JOBS:-$(nproc)}"

display=
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then display=yes; fi

if [ "${1:-}" = paint ]; then
  if [ -n "$display" ]; then exec build/default/bin/tavix examples/demo.tvx; fi
  echo "No display: running headless (see docs/headless.md)."
  TAVIX_INPUT=examples/demo.input TAVIX_TRANSCRIPT=build/demo-transcript.txt TAVIX_SNAPSHOT=build/demo.png \
    build/default/bin/tavix --headless examples/demo.tvx
  echo "Wrote build/demo.png and build/demo-transcript.txt"
  exit 0
fi

# The shell starts in its installation directory, where it finds everything.
root=$PWD
cd build/default/share/tavix
if [ -n "$display" ]; then exec ./brantis; fi
echo "No display: running the shell headless (see docs/headless.md)."
TAVIX_RUN=1 TAVIX_INPUT="$root/shell/tour.input" TAVIX_TRANSCRIPT="$root/build/brantis-transcript.txt" \
  TAVIX_SNAPSHOT="$root/build/brantis.png" ./brantis --headless
echo "Wrote build/brantis.png and build/brantis-transcript.txt"

#!/usr/bin/env bash
# Sets everything up and runs every test: the normal build, then the same
# suite under AddressSanitizer and UndefinedBehaviorSanitizer.
# Usage: scripts/test.sh [default|asan ...]   (both when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default asan)
jobs=${TAVIX_JOBS:-$(nproc)}   # TAVIX_JOBS shares a machine with other builds
status=0
for preset in "${presets[@]}"; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  if ! ctest --preset "$preset" -j "$jobs" 2>&1 | tee "build/ctest-$preset.log" | grep -E '^[0-9]+% tests passed|^The following tests|^\s+[0-9]+ - ' ; then
    :
  fi
  if ! grep -q '100% tests passed' "build/ctest-$preset.log"; then
    status=1
    grep -E 'Failed|\*\*\*' "build/ctest-$preset.log" | head -40 || true
  fi
done
exit $status

#!/usr/bin/env bash
# Sets everything up and runs every test: the normal build, then the same
# suite under AddressSanitizer and UndefinedBehaviorSanitizer.
# Usage: scripts/test.sh [default|asan ...]   (both when none is named)
# ctest shows each test as it ends; a summary of every preset closes the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default asan)
jobs=${TAVIX_JOBS:-$(nproc)}   # TAVIX_JOBS shares a machine with other builds
status=0
summary=()
for preset in "${presets[@]}"; do
  echo "== $preset build"
  # Tests and benchmarks on, also in a folder run-demo.sh configured without them.
  cmake --preset "$preset" -DTAVIX_TESTS=ON -DTAVIX_BENCH=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  log="build/ctest-$preset.log"
  ctest --preset "$preset" -j "$jobs" 2>&1 | tee "$log" || true
  result=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1 || true)
  summary+=("$preset: ${result:-ctest did not finish}")
  if [ -z "$result" ] || [ "${result#100% tests passed}" = "$result" ]; then
    status=1
    while IFS= read -r failed; do summary+=("  $failed"); done < <(sed -n '/^The following tests FAILED/,$p' "$log" | grep -E '^\s+[0-9]+ - ' || true)
  fi
done
echo "== summary"
printf '%s\n' "${summary[@]}"
exit $status

#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer) and runs each for a while.
#   scripts/fuzz.sh [SECONDS] [TARGET ...]
# Corpora grow in build/fuzz/corpus/TARGET; findings land in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
# The font libraries keep caches for the whole process; those are no findings.
export LSAN_OPTIONS="suppressions=$PWD/cmake/lsan.supp:print_suppressions=0"
shift || true
cmake --preset fuzz >/dev/null
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(interpreter_fuzzer interpreter_differential_fuzzer check_differential_fuzzer fuzz_bmp
                                     icon_ico_fuzz icon_rvl_fuzz icon_ica_fuzz icon_ne_fuzz icon_archive_fuzz
                                     ini_fuzzer input_script_fuzzer launcher_fuzz)
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"
mkdir -p build/fuzz/findings
seeds=build/fuzz/seeds/interpreter_fuzzer
python3 fuzz/interpreter/make_seeds.py "$seeds" >/dev/null
for t in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$t
  mkdir -p "$corpus"
  extra=()
  case $t in interpreter_* | check_*) extra=("$seeds") ;; esac
  echo "== $t for ${seconds}s"
  # -close_fd_mask=2: the programs' own error lines stay out of the log
  # (sanitizer reports still come through).
  (cd build/fuzz/findings && "../bin/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=2 \
      "../../../$corpus" "${extra[@]/#/../../../}" 2>&1 | tail -n 2)
done

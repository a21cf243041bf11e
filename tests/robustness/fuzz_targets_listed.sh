#!/usr/bin/env bash
# Every fuzz target the build defines is one scripts/fuzz.sh runs when it is
# given none: a reader whose target is left out is never fuzzed.
#   tests/robustness/fuzz_targets_listed.sh SOURCE_DIR
set -euo pipefail
src=$1
defined=$(grep -rhoE '(add_executable|icon_fuzz_target)\(\w+_fuzz\w*|(add_executable|icon_fuzz_target)\(fuzz_\w+' "$src/fuzz" \
            --include=CMakeLists.txt | sed 's/.*(//' | grep -v '_seeds$' | sort -u)  # seed writers are no targets
listed=$(sed -n '/^\[ \${#targets\[@\]} -gt 0 \] || targets=(/,/)/p' "$src/scripts/fuzz.sh" | tr ' ()' '\n\n\n' |
           grep -E '^(\w+_fuzz\w*|fuzz_\w+)$' | sort -u)
missing=$(comm -23 <(echo "$defined") <(echo "$listed"))
if [ -n "$missing" ]; then
  echo "fuzz targets scripts/fuzz.sh does not run:" $missing
  exit 1
fi
echo "scripts/fuzz.sh runs every fuzz target:" $defined

#!/usr/bin/env bash
# Feeds every program of the kit what a careless or hostile user would: a
# FIFO, an endless device, a folder, an empty name, a huge sparse file, a
# script that never ends. Each run must end by itself (a hang is a failure,
# found by timeout) with its own error, never a crash or a sanitizer report.
#   scripts/robustness.sh [BIN_DIR]    (default build/default/bin)
set -uo pipefail
bin=$(cd "${1:-$(dirname "$0")/../build/default/bin}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkfifo fifo
mkdir folder
truncate -s 2G huge
printf 'L: Goto L\n' > loop.tvx
printf 'L: WaitInput(1)\nGoto L\n' > wait-loop.tvx
printf 'L: MessageBox(OK, 1, NOICON, "again", "loop", R)\nGoto L\n' > box-loop.tvx
printf 'ClipboardGet(T$, R)\n' > get.tvx
printf 'wait 10\nclose\n' > close.input
export TAVIX_CLIPBOARD=$work/clipboard TAVIX_INI=$work/tavix.ini TAVIX_HEADLESS_LIMIT=2
unset DISPLAY WAYLAND_DISPLAY TAVIX_INPUT TAVIX_TRANSCRIPT TAVIX_SNAPSHOT
failures=0

# probe WHAT [VAR=VALUE ...] -- PROGRAM ARGS...
probe() {
  local what=$1 envs=()
  shift
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  env "${envs[@]}" timeout 30 "$@" >out 2>err </dev/null
  local rc=$?
  local verdict=""
  if [ $rc -eq 124 ]; then verdict="hangs"
  elif [ $rc -ge 128 ]; then verdict="crashes (status $rc)"
  elif grep -qE 'AddressSanitizer|LeakSanitizer|runtime error:|terminate called' err; then verdict="sanitizer report"
  fi
  if [ -n "$verdict" ]; then
    echo "FAIL $what: $verdict"
    sed 's/^/    /' err | head -n 20
    failures=$((failures + 1))
  else
    echo "ok   $what (status $rc)"
  fi
}

for f in fifo folder /dev/zero ""; do
  probe "tavix, script '$f'" -- "$bin/tavix" --headless "$f"
  probe "dimension '$f'" -- "$bin/dimension" "$f"
  probe "transfer '$f' R" -- "$bin/transfer" "$f" R
  probe "ravelle --list '$f'" -- "$bin/ravelle" --list "$f"
  probe "ravelle --extract '$f'" -- "$bin/ravelle" --extract "$f" "$work/out"
  probe "TVX_embd image '$f'" -- "$bin/TVX_embd" "$f" CHECK
  probe "TVX_embd icon '$f'" -- "$bin/TVX_embd" "$bin/tavix" "$f" ABCDE 0
done
for f in fifo /dev/zero folder; do
  probe "tavix, input '$f'" TAVIX_INPUT="$f" -- "$bin/tavix" --headless get.tvx
  probe "tavix, settings '$f'" TAVIX_INI="$f" -- "$bin/tavix" --headless get.tvx
  probe "tavix, clipboard '$f'" TAVIX_CLIPBOARD="$f" -- "$bin/tavix" --headless get.tvx
done
for f in fifo /dev/zero; do
  probe "TVX_embd, settings '$f'" TAVIX_INI="$f" -- "$bin/TVX_embd" "$bin/tavix" CHECK
  probe "transfer, settings '$f'" TAVIX_INI="$f" -- "$bin/transfer" "$work/get.tvx" R
  probe "dimension, settings '$f'" TAVIX_INI="$f" -- "$bin/dimension" "$work/none.bmp"
  probe "transfer, clipboard '$f'" TAVIX_CLIPBOARD="$f" -- "$bin/transfer" "$work/x.ini" W
done
probe "tavix, clipboard of 2 GB" TAVIX_CLIPBOARD="$work/huge" -- "$bin/tavix" --headless get.tvx
probe "transfer, clipboard of 2 GB" TAVIX_CLIPBOARD="$work/huge" -- "$bin/transfer" "$work/x.ini" W
probe "tavix, transcript on a full disk" TAVIX_TRANSCRIPT=/dev/full -- "$bin/tavix" --headless get.tvx
probe "tavix, input /dev/null" TAVIX_INPUT=/dev/null -- "$bin/tavix" --headless get.tvx
# Message boxes without end fill a transcript as fast as the disk takes it:
# its own bound ends them long before the time bound would.
probe "tavix, box-loop.tvx writing a transcript" TAVIX_TRANSCRIPT="$work/transcript" TAVIX_HEADLESS_LIMIT=600 \
  -- "$bin/tavix" --headless box-loop.tvx
size=$(stat -c %s "$work/transcript" 2>/dev/null || echo 0)
if [ "$size" -gt $((17 << 20)) ]; then
  echo "FAIL the transcript of box-loop.tvx grew to $size bytes"
  failures=$((failures + 1))
fi
for s in loop wait-loop box-loop; do
  probe "tavix, $s.tvx" -- "$bin/tavix" --headless "$s.tvx"
  probe "tavix, $s.tvx closed" TAVIX_INPUT="$work/close.input" -- "$bin/tavix" --headless "$s.tvx"
done

[ $failures -eq 0 ] && echo "every probe held" || echo "$failures probes failed"
exit $((failures > 0))

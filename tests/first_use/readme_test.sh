#!/bin/sh
# Follows the README as a new user would, on a clean clone of this
# repository: its set-up command first, then every command of "Using it",
# word by word, in one shell. Fails at the first command that does not work.
#   readme_test.sh SOURCE_DIR
set -eu
src=$(cd "$1" && pwd)
# A clean clone needs a repository to clone (77: skipped).
git -C "$src" rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout: nothing to clone"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The compiler cache, where there is one (the clone's path is kept out of its keys).
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_DIR="${CCACHE_DIR:-$(ccache --get-config cache_dir)}" CCACHE_BASEDIR="$work/kit"
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
# A new user's account: no display, no settings, a home of its own.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM TAVIX_INPUT TAVIX_TRANSCRIPT TAVIX_SNAPSHOT TAVIX_INI TAVIX_BIN_DIR
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" TAVIX_CLIPBOARD="$work/clipboard"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

git clone -q "$src" "$work/kit"
cd "$work/kit"

# The indented lines of a README section, without their comments.
section() {
  sed -n "/^## $1\$/,/^## /p" README.md | sed -n 's/^    //p' | sed 's/[[:space:]][[:space:]]*#.*$//'
}

setup=$(section "Two commands" | head -n 1)
echo "== $setup"
if ! sh -c "$setup" > "$work/setup.log" 2>&1; then
  tail -n 30 "$work/setup.log"
  echo "the set-up command failed: $setup"
  exit 1
fi

section "Using it" > "$work/commands"
[ -s "$work/commands" ] || { echo "no commands in Using it"; exit 1; }
while IFS= read -r line; do
  echo "== $line"
  # TVX_embd and dimension end with 1 whatever happened: their result is
  # what they leave on the clipboard.
  # A line that reads the clipboard reads what the line before left there.
  case "$line" in
    TVX_embd*) wanted=1 clipboard="Successfully wrote icon" ;;
    dimension*) wanted=1 clipboard="$(printf '8\r\n48\r\n64\r\n')" ;;
    *) wanted=0 clipboard="" ;;
  esac
  [ -z "$clipboard" ] || rm -f "$TAVIX_CLIPBOARD"
  status=0
  eval "$line" < /dev/null || status=$?
  if [ "$status" -ne "$wanted" ]; then
    echo "exit status $status, expected $wanted: $line"
    exit 1
  fi
  if [ -n "$clipboard" ]; then
    got=$(cat "$TAVIX_CLIPBOARD" 2>/dev/null || true)
    case "$got" in
      "$clipboard"*) ;;
      *) echo "the clipboard holds \"$got\", expected \"$clipboard\": $line"; exit 1 ;;
    esac
  fi
done < "$work/commands"
echo "README: every command works on a clean clone"

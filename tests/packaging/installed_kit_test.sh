#!/bin/sh
# The kit as `cmake --install` lays it out: every program, the desktop
# entry, the script type, the icon and the command reference; tavix exactly as linked (runtime
# images are made from it at the offsets read from it); and an installed
# tavix finding an installed helper.
#   installed_kit_test.sh BUILD_DIR CMAKE
set -eu
build=$1
cmake=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for f in bin/tavix bin/TVX_make bin/TVX_embd bin/ravelle bin/dimension bin/transfer bin/winclose \
         bin/tvx-clipholder share/applications/tavix.desktop share/mime/packages/tavix-script.xml \
         share/icons/hicolor/32x32/apps/tavix.png share/doc/tavix_kit/commands.md; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
cmp "$build/bin/tavix" "$prefix/bin/tavix" || { echo "the installed tavix differs from the linked one"; exit 1; }

cd "$prefix"
printf 'hello\r\nworld\r\n' > in.txt
printf 'Run("transfer.exe  in.txt R")\nClipboardGet(T$, R)\nMessageBox(OK, 1, NOICON, T$, "read", R)\n' > s.tvx
env -u DISPLAY -u WAYLAND_DISPLAY TAVIX_RUN=1 TAVIX_TRANSCRIPT=transcript.txt TAVIX_CLIPBOARD="$prefix/clipboard" \
  TAVIX_INI="$prefix/none.ini" "$prefix/bin/tavix" --headless s.tvx
grep -q "program=\"$prefix/bin/transfer\"" transcript.txt || { cat transcript.txt; exit 1; }
grep -q 'text="hello\\nworld\\n"' transcript.txt || { cat transcript.txt; exit 1; }
echo "installed kit: ok"

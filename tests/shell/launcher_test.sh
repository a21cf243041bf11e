#!/bin/sh
# The brantis command: --help and --version answer without starting the
# shell; the shell starts in the user's own folder under XDG config, with
# links to the installed files and its own copy of the settings, so the
# installed folder is never written, not even by root.
#   launcher_test.sh LAUNCHER_TEMPLATE
set -eu
template=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# An installation: bin/brantis and share/tavix with a stand-in for the
# shell's image that tells where it runs and what it was given.
mkdir -p "$root/usr/bin" "$root/usr/share/tavix"
sed -e 's|@BIN_TO_SHELL@|../share/tavix|' -e 's|@PROJECT_VERSION@|9.9|' "$template" > "$root/usr/bin/brantis"
chmod +x "$root/usr/bin/brantis"
shared=$root/usr/share/tavix
printf '#!/bin/sh\necho "ran in $PWD with $*"\ncat qltools.ini\n' > "$shared/brantis"
chmod +x "$shared/brantis"
printf '[Brantis]\nBrantDir=\nFastFileDel=N\n' > "$shared/qltools.ini"
ln -s qltools.ini "$shared/z!kit.ini"
printf 'banner' > "$shared/bnner256.bmp"

export HOME=$root/home XDG_CONFIG_HOME=$root/home/config
unset XDG_DATA_HOME || true
mkdir -p "$HOME"

out=$("$root/usr/bin/brantis" --help) || fail "--help exit status"
case $out in "usage: brantis"*) ;; *) fail "--help said: $out" ;; esac
case $out in *"ran in"*) fail "--help started the shell" ;; esac
case $out in *"in $XDG_CONFIG_HOME/tavix/brantis/qltools.ini."*) ;; *) fail "--help names no settings file: $out" ;; esac
[ "$("$root/usr/bin/brantis" --version)" = "brantis 9.9" ] || fail "--version"
[ ! -e "$XDG_CONFIG_HOME/tavix" ] || fail "--help or --version made a folder"

# The first start, from a folder of the user's: the shell's dialogs begin
# there (its working directory, in the script's Windows-1252), not in the
# folder of links.
work="$root/home/my café"
mkdir -p "$work"
out=$(cd "$work" && "$root/usr/bin/brantis" --headless)
folder=$XDG_CONFIG_HOME/tavix/brantis
case $out in "ran in $folder with --headless"*) ;; *) fail "first start: $out" ;; esac
[ "$(sed -n 2p "$folder/qltools.ini")" = "BrantDir=$(printf '%s' "$work" | iconv -f UTF-8 -t CP1252)" ] ||
  fail "first start did not begin where the user was: $(cat "$folder/qltools.ini")"
ls -a "$folder" | grep -q '^\.qltools' && fail "a temporary was left"
[ -L "$folder/bnner256.bmp" ] || fail "shared files are links"
[ -f "$folder/qltools.ini" ] && [ ! -L "$folder/qltools.ini" ] || fail "own settings"
[ "$(readlink "$folder/z!kit.ini")" = qltools.ini ] || fail "z!kit.ini names the user's settings"

# The user's change stays; the installed file is only the default.
printf '[Brantis]\nBrantDir=/home/me\nFastFileDel=Y\n' > "$folder/qltools.ini"
out=$("$root/usr/bin/brantis")
case $out in *"BrantDir=/home/me"*) ;; *) fail "second start lost the settings: $out" ;; esac
grep -q 'FastFileDel=N' "$shared/qltools.ini" || fail "installed settings changed"

# A folder of an earlier version gives its settings once.
export XDG_CONFIG_HOME=$root/other XDG_DATA_HOME=$root/data
mkdir -p "$XDG_DATA_HOME/tavix/shell"
printf '[Brantis]\nBrantDir=/old\nFastFileDel=Y\n' > "$XDG_DATA_HOME/tavix/shell/qltools.ini"
out=$("$root/usr/bin/brantis")
case $out in *"BrantDir=/old"*) ;; *) fail "earlier settings not taken: $out" ;; esac
echo "launcher: all passed"

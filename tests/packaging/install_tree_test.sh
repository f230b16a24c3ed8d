#!/usr/bin/env bash
# Installs the build into a throwaway prefix and checks the installed tree: the executable with
# a link to its asset folder in share/ beside it, the command on the PATH as a relative link, the
# manual pages, the copyright file and changelog, the desktop entry, the AppStream metadata
# (validated as a tree) and the icons the build painted.
# Usage: install_tree_test.sh <cmake> <build dir> <version>
set -uo pipefail
cmake=$1 build=$2 version=$3
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"
install_into_throwaway_root "$cmake" "$build"

lib=$root/usr/lib/tiravel
data=$root/usr/share/tiravel
[ -x "$lib/tiravel" ] && [ ! -L "$lib/tiravel" ] || fail "no executable at usr/lib/tiravel/tiravel"
[ -d "$data/bin" ] && [ ! -L "$data/bin" ] || fail "no asset folder at usr/share/tiravel/bin"
diff -r "$build/bin" "$data/bin" >/dev/null || fail "usr/share/tiravel/bin differs from the build's asset folder"
# The program finds "bin" beside its executable: a relative link into share/.
[ "$(readlink "$lib/bin")" = ../../share/tiravel/bin ] || fail "usr/lib/tiravel/bin -> $(readlink "$lib/bin"), not ../../share/tiravel/bin"
[ -f "$lib/bin/имя.txt" ] && [ -f "$lib/bin/ZaV_01.mp3" ] || fail "the asset folder cannot be reached through usr/lib/tiravel/bin"
# The architecture's files (the executables) in lib/, the rest in share/.
executables=$(find "$root/usr" -type f -print0 | xargs -0 file --mime-type |
  sed -n 's/: *application\/x-\(pie-executable\|executable\|sharedlib\)$//p')
while IFS= read -r file; do
  case $file in "$root/usr/share/"*) fail "an executable under share/: ${file#"$root/"}" ;; esac
done <<<"$executables"
while IFS= read -r -d '' file; do
  grep -qxF "$file" <<<"$executables" || fail "a file that is not an executable under lib/tiravel: ${file#"$root/"}"
done < <(find "$lib" -type f -print0)

for page in share/man/man1/tiravel.1.gz share/man/ru/man1/tiravel.1.gz share/doc/tiravel/changelog.gz; do
  gzip -t "$root/usr/$page" 2>/dev/null || fail "usr/$page missing or not gzip"
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$root/usr/share/doc/tiravel/copyright" 2>/dev/null || fail "usr/share/doc/tiravel/copyright missing or not in the machine-readable format"
zcat "$root/usr/share/doc/tiravel/changelog.gz" 2>/dev/null | head -n 1 | grep -q "^tiravel ($version) " ||
  fail "the changelog's first entry is not version $version"

link=$root/usr/bin/tiravel
if [ ! -L "$link" ]; then
  fail "usr/bin/tiravel is not a symbolic link"
else
  [ "$(readlink "$link")" = ../lib/tiravel/tiravel ] || fail "usr/bin/tiravel -> $(readlink "$link"), not relative"
  [ "$(readlink -f "$link")" = "$(readlink -f "$lib/tiravel")" ] || fail "usr/bin/tiravel does not lead to the executable"
fi

desktop=$root/usr/share/applications/tiravel.desktop
metainfo=$root/usr/share/metainfo/io.github.tiravel.Tiravel.metainfo.xml
[ -f "$desktop" ] || fail "desktop entry not installed"
[ -f "$metainfo" ] || fail "metainfo not installed"
if [ -f "$desktop" ]; then
  exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -e "$root/usr/bin/$exec_cmd" ] || fail "Exec=$exec_cmd is not an installed command"
fi
if [ -f "$metainfo" ]; then
  grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
fi

# Icons: whatever the build painted must be installed, every size under the name Icon= gives.
if [ -d "$build/icons/hicolor" ]; then
  icon=$(sed -n 's/^Icon=//p' "$desktop" 2>/dev/null)
  for png in "$build"/icons/hicolor/*/apps/tiravel.png; do
    rel=${png#"$build/icons/hicolor/"}
    installed=$root/usr/share/icons/hicolor/${rel%/tiravel.png}/$icon.png
    cmp -s "$png" "$installed" || fail "icon ${rel%%/*} not installed as $icon.png"
  done
else
  echo "note: the build painted no desktop icons"
fi

if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate-tree --no-net --pedantic "$root" || fail "appstreamcli validate-tree"
else
  echo "note: appstreamcli not installed, tree not validated"
fi

((failures == 0)) && echo "installed tree is complete"
exit $((failures > 0))

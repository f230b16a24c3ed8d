#!/usr/bin/env bash
# Installs the build into a throwaway prefix and checks the installed tree: the executable with
# its asset folder beside it, the command on the PATH as a relative link, the desktop entry, the
# AppStream metadata (validated as a tree) and the icons the build painted.
# Usage: install_tree_test.sh <cmake> <build dir> <version>
set -uo pipefail
cmake=$1 build=$2 version=$3
unset DESTDIR  # the prefix below is the whole destination
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! "$cmake" --install "$build" --prefix "$root/usr" >"$root/install.log" 2>&1; then
  cat "$root/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

lib=$root/usr/lib/tiravel
[ -x "$lib/tiravel" ] && [ ! -L "$lib/tiravel" ] || fail "no executable at usr/lib/tiravel/tiravel"
diff -r "$build/bin" "$lib/bin" >/dev/null || fail "usr/lib/tiravel/bin differs from the build's asset folder"
[ -f "$lib/bin/имя.txt" ] || fail "asset folder lacks имя.txt"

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

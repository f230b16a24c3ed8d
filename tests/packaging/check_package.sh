#!/usr/bin/env bash
# Checks the built Debian packages as a Debian maintainer would: lintian on the program's
# package, the data package and the -dbgsym package must report no error and no warning (info
# tags are shown), and every executable in the program's package must be stripped and hardened
# (hardening_test.sh, reading the debug information from the -dbgsym package).
# Usage: tests/packaging/check_package.sh [tiravel_<version>_<arch>.deb]
#        (default: the newest build/tiravel_*.deb; the other two are taken from beside it)
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=tests/packaging/lib.sh
source tests/packaging/lib.sh

deb=${1:-$(ls -t build/tiravel_*.deb 2>/dev/null | head -n 1)}
[ -n "$deb" ] && [ -f "$deb" ] || { echo "no package: run 'cpack -G DEB' in the build folder first, or name the .deb" >&2; exit 2; }
companion_packages "$deb" || exit 1
ddeb=$DBGSYM_DEB
[ -f "$ddeb" ] || { echo "FAIL: no debug symbols package $ddeb beside $deb"; exit 1; }
for tool in lintian hardening-check readelf; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)" >&2; exit 2; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0

echo "== lintian $(basename "$deb") $(basename "$DATA_DEB") $(basename "$ddeb")"
if lintian --fail-on error,warning --display-info "$deb" "$DATA_DEB" "$ddeb"; then
  echo "lintian: no error, no warning"
else
  echo "FAIL: lintian reports an error or a warning"
  failures=$((failures + 1))
fi

dpkg-deb -x "$deb" "$root/pkg"
dpkg-deb -x "$ddeb" "$root/dbg"
executables=0
while IFS= read -r -d '' file; do
  [ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' ')" = 7f454c46 ] || continue
  executables=$((executables + 1))
  name=${file#"$root/pkg/"}
  echo "== $name"
  id=$(readelf -n "$file" | sed -n 's/^ *Build ID: *\([0-9a-f]*\)$/\1/p')
  debug=$root/dbg/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
  if [ -z "$id" ] || [ ! -f "$debug" ]; then
    echo "FAIL: $name has no debug file in $(basename "$ddeb") (build id '${id}')"
    failures=$((failures + 1))
    continue
  fi
  if readelf -S "$file" | grep -q -e '\.debug_info' -e '\.symtab'; then
    echo "FAIL: $name is not stripped"
    failures=$((failures + 1))
  fi
  tests/packaging/hardening_test.sh "$file" "$debug" || failures=$((failures + 1))
done < <(find "$root/pkg" -type f -print0)
if ((executables == 0)); then
  echo "FAIL: no executable in $deb"
  failures=$((failures + 1))
fi
((failures == 0)) && echo "PASS: $(basename "$deb") is lintian-clean, stripped and hardened"
exit $((failures > 0))

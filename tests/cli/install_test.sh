#!/usr/bin/env bash
# Installs the build into a throwaway prefix and checks tiravel-cli's part of the tree: the
# executable beside the asset folder, the command on the PATH as a relative link that finds it,
# the manuals in English and Russian, and the bash completion, which is run.
# Usage: install_test.sh <cmake> <build dir>
set -uo pipefail
cmake=$1 build=$2
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/../packaging/lib.sh"
install_into_throwaway_root "$cmake" "$build"

lib=$root/usr/lib/tiravel
[ -x "$lib/tiravel-cli" ] && [ ! -L "$lib/tiravel-cli" ] || fail "no executable at usr/lib/tiravel/tiravel-cli"
link=$root/usr/bin/tiravel-cli
if [ "$(readlink "$link")" != ../lib/tiravel/tiravel-cli ]; then
  fail "usr/bin/tiravel-cli is not the relative link ../lib/tiravel/tiravel-cli"
else
  # Through the link, from elsewhere: the asset folder beside the real file is found.
  out=$(cd / && LANG=C.UTF-8 "$link" name анна) || fail "the installed command fails: $out"
  [ "$out" = "благодать, милость (др.-евр.)" ] || fail "the installed command says: $out"
fi

for page in share/man/man1/tiravel-cli.1.gz share/man/ru/man1/tiravel-cli.1.gz; do
  if ! gzip -t "$root/usr/$page" 2>/dev/null; then
    fail "$page is missing or not gzip"
    continue
  fi
  zcat "$root/usr/$page" | grep -q '^\.TH TIRAVEL-CLI 1' || fail "$page has no .TH line"
  if command -v groff >/dev/null; then
    warnings=$(zcat "$root/usr/$page" | preconv -e utf-8 | groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "$page: $warnings"
  fi
done
zcat "$root/usr/share/man/ru/man1/tiravel-cli.1.gz" | grep -q 'ОПИСАНИЕ' || fail "the Russian manual is not Russian"

completion=$root/usr/share/bash-completion/completions/tiravel-cli
if [ ! -f "$completion" ]; then
  fail "bash completion not installed"
else
  complete_line() {  # the words offered for a command line whose last word is being typed
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _tiravel_cli; echo "${COMPREPLY[*]}"' \
      _ "$completion" "$@"
  }
  [ "$(complete_line tiravel-cli "")" = "bio name compat --json --assets --help --version" ] ||
    fail "commands offered: $(complete_line tiravel-cli "")"
  [ "$(complete_line tiravel-cli bio 29.11.2007 --s)" = "--span --scale --svg" ] ||
    fail "bio options offered: $(complete_line tiravel-cli bio 29.11.2007 --s)"
  [ "$(complete_line tiravel-cli --assets /tmp compat --p)" = "--partner --partner-born" ] ||
    fail "compat options offered: $(complete_line tiravel-cli --assets /tmp compat --p)"
  [ "$(complete_line tiravel-cli name Анна --)" = "--full --json --assets --help --version" ] ||
    fail "name options offered: $(complete_line tiravel-cli name Анна --)"
  [ "$(complete_line tiravel-cli bio 1.1.2000 --span 1)" = "10 11 12 13 14 15 16" ] ||
    fail "spans offered: $(complete_line tiravel-cli bio 1.1.2000 --span 1)"
fi

((failures == 0)) && echo "tiravel-cli is installed completely"
exit $((failures > 0))

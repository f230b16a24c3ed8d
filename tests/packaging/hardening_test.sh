#!/usr/bin/env bash
# Checks an executable's hardening: hardening-check (devscripts) must say yes on every line, and
# every C and C++ unit in its debug information must have been compiled with the hardening
# flags. The second check shows that the stack clash protection is compiled in where
# hardening-check finds no frame large enough to need a probe ("unknown"), and that the
# control-flow marks stand for code that carries them.
# Usage: hardening_test.sh EXECUTABLE [DEBUG_FILE]   (debug information: the executable's own
#        when no separate file is named). 77 (skipped) when hardening-check or readelf is missing.
set -uo pipefail
exe=$1
debug=${2:-$1}
for tool in hardening-check readelf; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"; exit 77; }
done
[ -f "$exe" ] || { echo "FAIL: no executable at $exe"; exit 1; }
failures=0

report=$(hardening-check "$exe")
echo "$report"
# Every line but the file name says yes; only the stack clash check may be unknown.
bad=$(echo "$report" | tail -n +2 | grep -v ': yes' | grep -v '^ Stack clash protection: unknown')
if [ -n "$bad" ]; then
  echo "FAIL: hardening-check found a missing protection"
  failures=$((failures + 1))
fi

producers=$(readelf --debug-dump=info --dwarf-depth=1 "$debug" 2>/dev/null |
  sed -n 's/.*DW_AT_producer *:.*: \(GNU C.*\)$/\1/p; s/.*DW_AT_producer *: \(GNU C.*\)$/\1/p')
units=$(printf '%s\n' "$producers" | grep -c . || true)
if [ "$units" -eq 0 ]; then
  echo "FAIL: no C or C++ unit in the debug information of $debug"
  failures=$((failures + 1))
fi
for flag in -fstack-protector-strong -fstack-clash-protection -fcf-protection; do
  missing=$(printf '%s\n' "$producers" | grep -c -v -e " $flag\(=[^ ]*\)\?\( \|$\)" || true)
  if [ "$missing" -ne 0 ]; then
    echo "FAIL: $missing of $units units were compiled without $flag"
    failures=$((failures + 1))
  else
    echo "all $units C/C++ units compiled with $flag"
  fi
done
((failures == 0)) && echo "hardened: $exe"
exit $((failures > 0))

#!/usr/bin/env bash
# The program driven through AT-SPI, the interface screen readers use, by a real client
# (atspi_walk.py, with pyatspi): on a session bus, an AT-SPI bus and an X server of its own, it
# opens the pages from the menu by the buttons' names and press actions, writes the person's
# fields and reads the short meaning, the full text, the day count, the chart's description and
# both forecasts, visits about and settings, and ends the program through Exit and OK.
# Skips (77) when the AT-SPI packages are not installed.
# Usage: atspi.sh <path of the tiravel executable>
set -u
exe=${1:?usage: atspi.sh <tiravel executable>}
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

# Debian's own Python has the AT-SPI bindings; another python3 on the PATH may not.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
e2e_session_bus "$@"
e2e_setup "$@"
e2e_start_atspi_bus

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start "$exe"
program=$E2E_PID
assets="$(dirname "$(readlink -f "$exe")")/bin"
if "$python" "$(dirname "$0")/atspi_walk.py" "$assets"; then
  e2e_log "ok: the walk through AT-SPI"
  if e2e_wait_exit "$program" 20; then
    e2e_check "OK to the exit question ends the program with exit code 0 (got $E2E_EXIT_CODE)" test "$E2E_EXIT_CODE" = 0
  else
    e2e_fail "the program ends after Exit and OK"
  fi
else
  e2e_fail "the walk through AT-SPI"
fi
e2e_finish

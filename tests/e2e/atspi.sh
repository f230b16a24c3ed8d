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
launcher=$(sed -n 's/^Exec=//p' /usr/share/dbus-1/services/org.a11y.Bus.service 2>/dev/null)
[ -x "${launcher:-}" ] || { echo "SKIP: at-spi2-core (at-spi-bus-launcher) is not installed"; exit 77; }
if ! command -v dbus-run-session >/dev/null || ! command -v dbus-send >/dev/null; then
  echo "SKIP: dbus (dbus-run-session, dbus-send) is not installed"
  exit 77
fi

# A session bus of its own, around the X server of its own: both end with the script.
if [ -z "${E2E_IN_SESSION_BUS:-}" ]; then
  export E2E_IN_SESSION_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
e2e_setup "$@"

# The AT-SPI bus, started here rather than on demand so that it is ended by its id: with SIGTERM,
# on which the launcher ends the bus it runs (SIGKILL would leave that bus behind). Its settings
# stay in memory, off the home folder.
GSETTINGS_BACKEND=memory e2e_start "$launcher" --launch-immediately
atspi_launcher=$E2E_PID
# shellcheck disable=SC2317  # called through the EXIT trap
stop_atspi_bus() {
  kill -TERM "$atspi_launcher" 2>/dev/null && wait "$atspi_launcher" 2>/dev/null
  e2e_cleanup
}
trap stop_atspi_bus EXIT
bus_ready() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do bus_ready && break; sleep 0.1; done
e2e_check "the AT-SPI bus runs" bus_ready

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

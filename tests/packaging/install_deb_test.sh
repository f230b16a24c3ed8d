#!/usr/bin/env bash
# End-to-end check of the Debian package: unpacks it into a throwaway root (dpkg -x, nothing is
# installed on the system), starts the unpacked program on a virtual X display and checks that
# it keeps running with its window on screen and no error box, and that SIGTERM ends it. Not part of ctest: it needs a
# built package (cpack -G DEB in the build folder) and takes a few seconds.
# Usage: tests/packaging/install_deb_test.sh [package.deb]   (default: the newest build/tiravel_*.deb)
# WAIT=seconds to let the program run (default 5); SHOT=file.png saves a screenshot of the display.
set -euo pipefail
cd "$(dirname "$0")/../.."

deb=${1:-$(ls -t build/tiravel_*.deb 2>/dev/null | head -n 1)}
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
  echo "no package: run 'cpack -G DEB' in the build folder first, or name the .deb" >&2
  exit 2
fi
for tool in dpkg xvfb-run xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)" >&2; exit 2; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root/pkg"
exe=$root/pkg/usr/lib/tiravel/tiravel
[ -x "$exe" ] || { echo "FAIL: the package has no usr/lib/tiravel/tiravel"; exit 1; }
[ "$(readlink -f "$root/pkg/usr/bin/tiravel")" = "$exe" ] || { echo "FAIL: usr/bin/tiravel does not lead to the program"; exit 1; }

# A private runtime folder keeps the single-instance lock apart from a copy the user may be running.
mkdir -m 700 "$root/run"
export XDG_RUNTIME_DIR=$root/run SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export WAIT=${WAIT:-5} SHOT=${SHOT:-} EXE=$exe

# shellcheck disable=SC2016  # expanded by the inner shell
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$EXE" >"$XDG_RUNTIME_DIR/out.log" 2>&1 &
  pid=$!
  sleep "$WAIT"
  status=0
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program exited within $WAIT s"; cat "$XDG_RUNTIME_DIR/out.log"; exit 1
  fi
  echo "visible windows of the program:"
  xwininfo -root -tree | grep -F "\"Тиравель\"" || true
  if ! xdotool search --onlyvisible --name "^Тиравель\$" >/dev/null; then
    echo "FAIL: no visible window named Тиравель"; status=1
  fi
  # Error boxes carry the application title, which comes from the executable name.
  if xdotool search --onlyvisible --name "^Tiravel\$" >/dev/null; then
    echo "FAIL: an error box is open"; status=1
  fi
  if [ -n "$SHOT" ]; then import -window root "$SHOT" && echo "screenshot: $SHOT"; fi
  # SIGTERM is how a session or a service manager ends a program: it must be enough.
  kill -TERM "$pid"
  for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 0.3; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program ignored SIGTERM"; status=1
    kill -KILL "$pid"
  fi
  wait "$pid" 2>/dev/null || true
  if [ -s "$XDG_RUNTIME_DIR/out.log" ]; then echo "program output:"; cat "$XDG_RUNTIME_DIR/out.log"; fi
  exit $status
'
echo "PASS: the unpacked package runs"

# shellcheck shell=bash
# Helpers of the package tests, sourced by them: a virtual X display of their own, and the checks
# on a started program.

# Starts Xvfb on a free display number and exports DISPLAY; XVFB_PID is its process. Returns 1
# when the server does not come up.
start_display() {
  local number
  for number in $(shuf -i 200-899 -n 20); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 50); do
      if [ -S "/tmp/.X11-unix/X$number" ]; then
        export DISPLAY=":$number"
        return 0
      fi
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null
  done
  return 1
}

# Checks a started program after WAIT seconds: still running, a visible window "Тиравель", no
# error box, a screenshot when SHOT names a file, and SIGTERM ends it. Prints what failed and the
# program's output (its log file); returns 1 when a check failed.
check_started_program() {  # pid, log file
  local pid=$1 log=$2 status=0
  sleep "${WAIT:-5}"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program exited within ${WAIT:-5} s"
    cat "$log"
    return 1
  fi
  echo "visible windows of the program:"
  xwininfo -root -tree | grep -F '"Тиравель"' || true
  if ! xdotool search --onlyvisible --name '^Тиравель$' >/dev/null; then
    echo "FAIL: no visible window named Тиравель"
    status=1
  fi
  # Error boxes carry the application title, the executable's name (xdotool matches any letter
  # case); so does the program's task-bar entry, a 1 x 1 window that shows nothing.
  local window
  for window in $(xdotool search --onlyvisible --name '^tiravel$' 2>/dev/null); do
    if ! xwininfo -id "$window" | grep -q 'Width: 1$'; then
      echo "FAIL: an error box is open"
      status=1
    fi
  done
  if [ -n "${SHOT:-}" ]; then import -window root "$SHOT" && echo "screenshot: $SHOT"; fi
  # SIGTERM is how a session or a service manager ends a program: it must be enough.
  kill -TERM "$pid"
  for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program ignored SIGTERM"
    status=1
    kill -KILL "$pid"
  fi
  wait "$pid" 2>/dev/null || true
  if [ -s "$log" ]; then echo "program output:"; cat "$log"; fi
  return $status
}

# The packages cpack writes beside the program's package (tiravel_<version>_<arch>.deb): sets
# DATA_DEB (tiravel-data_<version>_all.deb) and DBGSYM_DEB (tiravel-dbgsym_<version>_<arch>.ddeb).
# Returns 1, saying which, when the data package is not there.
companion_packages() {  # program package
  local folder version arch
  folder=$(dirname "$1")
  version=$(dpkg-deb -f "$1" Version)
  arch=$(dpkg-deb -f "$1" Architecture)
  DATA_DEB=$folder/tiravel-data_${version}_all.deb
  DBGSYM_DEB=$folder/tiravel-dbgsym_${version}_${arch}.ddeb
  [ -f "$DATA_DEB" ] || { echo "no data package $DATA_DEB beside $1" >&2; return 1; }
}

# Installs the build into a throwaway prefix ($root/usr; the folder goes when the script ends) and
# sets up the failure count the checks add to with fail. Exits 1 when the install fails.
install_into_throwaway_root() {  # cmake, build dir
  unset DESTDIR  # the prefix is the whole destination
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  failures=0
  if ! "$1" --install "$2" --prefix "$root/usr" >"$root/install.log" 2>&1; then
    cat "$root/install.log"
    echo "FAIL: cmake --install"
    exit 1
  fi
}

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

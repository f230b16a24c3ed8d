#!/usr/bin/env bash
# End-to-end check of the Debian package. Starts the packaged program on a virtual X display and
# checks that it keeps running with its window on screen and no error box, and that SIGTERM ends
# it. Not part of ctest: it needs a built package (cpack -G DEB in the build folder).
#
# Two ways to get the program out of the package:
#   default     unpack it into a throwaway root (dpkg -x); nothing is installed on the system;
#   --install   install it with apt-get (as root, else through sudo), so its dependencies are
#               resolved from the archive, check the installed files (/usr/bin/tiravel, the
#               asset folder through its link, the desktop entry, the metadata, the icons, the
#               manual pages, the copyright file), start /usr/bin/tiravel, and remove the
#               package again. Refuses when a tiravel package is already installed.
# Usage: tests/packaging/install_deb_test.sh [--install] [tiravel_<version>_<arch>.deb]
#        (default package: the newest build/tiravel_*.deb; tiravel-data is taken from beside it)
# WAIT=seconds to let the program run (default 5); SHOT=file.png saves a screenshot of the display.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=tests/packaging/lib.sh
source tests/packaging/lib.sh

install=0
if [ "${1:-}" = --install ]; then install=1; shift; fi
deb=${1:-$(ls -t build/tiravel_*.deb 2>/dev/null | head -n 1)}
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
  echo "no package: run 'cpack -G DEB' in the build folder first, or name the .deb" >&2
  exit 2
fi
deb=$(realpath "$deb")
companion_packages "$deb" || exit 2
for tool in dpkg Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)" >&2; exit 2; }
done

root=$(mktemp -d)
sudo=""
XVFB_PID=''
program_pid=''
cleanup() {
  [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  if [ -f "$root/installed" ]; then
    echo "removing the package"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tiravel tiravel-data >/dev/null ||
      echo "WARNING: could not remove the tiravel packages" >&2
  fi
  rm -rf "$root"
}
trap cleanup EXIT

if ((install)); then
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  for package in tiravel tiravel-data; do
    if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      echo "a $package package is already installed: not touching it" >&2
      exit 2
    fi
  done
  echo "package dependencies: $(dpkg-deb -f "$deb" Depends)"
  touch "$root/installed"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" "$DATA_DEB"
  prefix=/usr
  command -v tiravel >/dev/null || { echo "FAIL: no tiravel command on the PATH"; exit 1; }
  launcher=$(command -v tiravel)
  status=0
  for file in share/applications/tiravel.desktop \
              share/metainfo/io.github.tiravel.Tiravel.metainfo.xml \
              share/icons/hicolor/48x48/apps/tiravel.png \
              share/icons/hicolor/256x256/apps/tiravel.png \
              share/man/man1/tiravel.1.gz share/man/ru/man1/tiravel.1.gz \
              share/doc/tiravel/copyright share/doc/tiravel/changelog.gz \
              share/tiravel/bin/ZaV_01.mp3 lib/tiravel/bin/ZaV_01.mp3; do
    [ -f "$prefix/$file" ] || { echo "FAIL: the package did not install $prefix/$file"; status=1; }
  done
  ((status == 0)) || exit 1
  # Every library the program links must have come with the package's dependencies.
  if ldd "$prefix/lib/tiravel/tiravel" | grep -F "not found"; then
    echo "FAIL: libraries missing after installing the package"; exit 1
  fi
else
  dpkg -x "$deb" "$root/pkg"
  dpkg -x "$DATA_DEB" "$root/pkg"
  prefix=$root/pkg/usr
  launcher=$prefix/bin/tiravel
fi
exe=$prefix/lib/tiravel/tiravel
[ -x "$exe" ] || { echo "FAIL: the package has no usr/lib/tiravel/tiravel"; exit 1; }
[ "$(readlink -f "$launcher")" = "$exe" ] || { echo "FAIL: $launcher does not lead to the program"; exit 1; }

# A private runtime folder keeps the single-instance lock apart from a copy the user may be running.
mkdir -m 700 "$root/run"
start_display || { echo "the virtual X server did not start" >&2; exit 2; }
XDG_RUNTIME_DIR=$root/run SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$launcher" >"$root/out.log" 2>&1 &
program_pid=$!
check_started_program "$program_pid" "$root/out.log" || exit 1
program_pid=
if ((install)); then
  echo "PASS: the installed package runs"
else
  echo "PASS: the unpacked package runs"
fi

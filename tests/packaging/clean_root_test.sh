#!/usr/bin/env bash
# The Debian package on a clean Debian 12 system: makes a minimal bookworm root with debootstrap,
# installs the package there with apt-get (so every library the program needs must come through
# the package's dependencies), checks that nothing it links is missing, and starts the installed
# /usr/bin/tiravel inside that root against a virtual X display of this machine: its windows must
# come up, with no error box, and SIGTERM must end it. Nothing but the package and what it depends
# on is installed in the root; the X tools that watch the program run outside it.
#
# Needs root (debootstrap, chroot, mount) and a Debian mirror. When the clean root cannot be made
# here (not root, no debootstrap, no mirror, mounts refused) it says why and exits with 77
# (skipped); a package that does not install or a program that does not run fails with 1.
# Usage: tests/packaging/clean_root_test.sh [tiravel_<version>_<arch>.deb]   (default: the newest
#        build/tiravel_*.deb; tiravel-data is taken from beside it)
# DEBIAN_MIRROR=url picks the mirror (default http://deb.debian.org/debian); WAIT=seconds to let
# the program run (default 6); SHOT=file.png saves a screenshot of the display.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=tests/packaging/lib.sh
source tests/packaging/lib.sh

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

deb=${1:-$(ls -t build/tiravel_*.deb 2>/dev/null | head -n 1)}
[ -n "$deb" ] && [ -f "$deb" ] || { echo "no package: run 'cpack -G DEB' in the build folder first, or name the .deb" >&2; exit 2; }
deb=$(realpath "$deb")
companion_packages "$deb" || exit 2
[ "$(id -u)" -eq 0 ] || skip "making a clean root needs root"
for tool in debootstrap chroot mount Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh installs it)"
done
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

root=$(mktemp -d "${TMPDIR:-/var/tmp}/tiravel-clean-root.XXXXXX")
XVFB_PID=''
program_pid=''
cleanup() {
  [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  # Unmount before removing: rm must never reach through a bind mount into this machine's files.
  local mounted
  for mounted in "$root/tmp/.X11-unix" "$root/proc"; do
    mountpoint -q "$mounted" 2>/dev/null && umount -l "$mounted"
  done
  if ! grep -qF " $root/" /proc/mounts; then rm -rf "$root"; else echo "left mounted: $root" >&2; fi
}
trap cleanup EXIT

echo "making a minimal Debian 12 root from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
  { tail -n 5 "$root.log"; rm -f "$root.log"; skip "debootstrap could not make the root"; }
rm -f "$root.log"

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }

cp "$deb" "$root/tmp/tiravel.deb"
cp "$DATA_DEB" "$root/tmp/tiravel-data.deb"
echo "package dependencies: $(dpkg-deb -f "$deb" Depends)"
in_root sh -c 'apt-get update -qq' || skip "the root cannot reach the mirror"
in_root sh -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /tmp/tiravel.deb /tmp/tiravel-data.deb' ||
  fail "the package does not install on a clean Debian 12 root"
missing=$(in_root ldd /usr/lib/tiravel/tiravel | grep -F "not found" || true)
[ -z "$missing" ] || fail "libraries missing after installing the package: $missing"
[ "$(in_root readlink -f /usr/bin/tiravel)" = /usr/lib/tiravel/tiravel ] || fail "/usr/bin/tiravel does not lead to the program"

# The program finds its asset folder through /proc/self/exe, and reaches the X server through its
# socket: /proc and the socket folder are mounted into the root. It runs in a UTF-8 locale, as in a
# desktop session (C.UTF-8 needs no locale package): in the bare C locale the windows' legacy
# WM_NAME holds the title's UTF-8 bytes typed as Latin-1 text, and xdotool's search, which reads
# it, would not find "Тиравель".
mount -t proc proc "$root/proc" || skip "cannot mount /proc in the root"
start_display || skip "the virtual X server did not start"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" || skip "cannot mount the X socket folder in the root"

in_root sh -c "mkdir -p -m 700 /tmp/run && LANG=C.UTF-8 DISPLAY=$DISPLAY XDG_RUNTIME_DIR=/tmp/run SDL_AUDIODRIVER=dummy exec /usr/bin/tiravel" \
  >"$root/tmp/program.log" 2>&1 &
program_pid=$!
WAIT=${WAIT:-6} check_started_program "$program_pid" "$root/tmp/program.log" || exit 1
program_pid=''
echo "PASS: the package installs and runs on a clean Debian 12 root"

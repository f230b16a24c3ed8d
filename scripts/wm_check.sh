#!/usr/bin/env bash
# Checks the window-manager side of the program on a virtual display with a real X11 window
# manager (openbox): the launcher stays above another program's active window, and minimising the
# program from the menu and restoring it from its one task-bar entry brings the launcher back
# without the menu. Needs openbox and xclock (Debian: openbox, x11-apps), xvfb, xdotool, x11-utils.
#   scripts/wm_check.sh [BUILD_DIR]
set -u
build=${1:-build}
exe=$(readlink -f "$build/tiravel")
if [ -z "${WM_CHECK_INNER:-}" ]; then
  for tool in openbox xclock xvfb-run xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "missing: $tool"; exit 77; }
  done
  WM_CHECK_INNER=1 exec xvfb-run -a -s "-screen 0 1200x900x24" "$0" "$build"
fi

failures=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}
mapped() { xwininfo -id "$1" | grep -q IsViewable; }
iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q Iconic; }
above() {  # above LOWER UPPER: UPPER stands higher in the window manager's stacking order
  local list; list=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | cut -d'#' -f2)
  local lower=-1 upper=-1 i=0 w
  for w in $list; do
    [ $((w)) -eq $(($1)) ] && lower=$i
    [ $((w)) -eq $(($2)) ] && upper=$i
    i=$((i + 1))
  done
  [ "$lower" -ge 0 ] && [ "$upper" -gt "$lower" ]
}

export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"$exe" >/dev/null 2>&1 &
program=$!
trap 'kill -9 $program $wm $clock 2>/dev/null' EXIT
sleep 4
launcher=$(xdotool search --pid "$program" --onlyvisible --name 'Тиравель' | head -1)
check "the launcher is shown" test -n "$launcher"
xclock -geometry 600x500+0+0 &
clock=$!
sleep 1.5
clockwin=$(xdotool search --pid "$clock" | head -1)
[ -n "$clockwin" ] || clockwin=$(xdotool search --class xclock | head -1)
xdotool windowactivate "$clockwin"
sleep 1
check "the launcher stays above another program's active window" above "$clockwin" "$launcher"

xdotool mousemove 340 330 click 1          # the launcher's button opens the menu
sleep 1.5
menu=$(xdotool search --pid "$program" --onlyvisible --name 'Тиравель' | grep -v "^$launcher$" | head -1)
check "the menu opens" test -n "$menu"
xdotool mousemove 708 338 click 1          # the menu's minimise picture
sleep 1.5
main=""
for w in $(xdotool search --pid "$program"); do iconic "$w" && main=$w; done
check "the program is minimised to one task-bar entry" test -n "$main"
check "the launcher is gone meanwhile" bash -c "! xwininfo -id $launcher | grep -q IsViewable"
xdotool windowactivate "$main" 2>/dev/null  # the user restores the program from its entry
sleep 1.5
check "restoring brings the launcher back" mapped "$launcher"
check "the menu stays hidden" bash -c "! xwininfo -id $menu | grep -q IsViewable"
echo "$failures failed"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Pictures of every window for people to look at: starts the program on a private X server, walks
# to each window and saves PNGs into shots/ (splash, launcher with the menu, the three workspace
# pages with a name, its full text and forecasts, about, settings, the exit question).
# Usage: scripts/screenshots.sh [scale]   (scale 1 or 2; 2 runs with QT_SCALE_FACTOR=2)
# The executable is ${BUILD_DIR:-build}/tiravel; run scripts/build.sh first.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
scale=${1:-1}
case $scale in 1 | 2) ;; *) echo "usage: $0 [1|2]" >&2; exit 2 ;; esac
exe=$root/${BUILD_DIR:-build}/tiravel
[ -x "$exe" ] || { echo "no executable at $exe: build first" >&2; exit 1; }
export E2E_SCREEN="$((1280 * scale))x$((1024 * scale))x24"
# shellcheck source=tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"
e2e_require import compare identify
e2e_setup "$@"
((scale == 1)) || export QT_SCALE_FACTOR=$scale

shots=$root/shots
mkdir -p "$shots"

# Points and areas of the unscaled layout, in screen pixels at this scale.
at() { echo "$(($1 * scale)) $(($2 * scale))"; }
area() { echo "$(($1 * scale)) $(($2 * scale)) $(($3 * scale)) $(($4 * scale))"; }
centre() { at $(($1 + $3 / 2)) $(($2 + $4 / 2)); }                # of a control x y w h
menu_item() { centre $((308 + $1)) $((306 + $2)) "$3" "$4"; }      # menu-relative
panel_control() { centre $((150 + 69 + $1)) $((100 + 51 + $2)) "$3" "$4"; }
window_control() { centre $((150 + $1)) $((100 + $2)) "$3" "$4"; }  # workspace-relative

shot() {  # name, area
  e2e_wait_area_settled "$2" 3
  e2e_snap "$shots/$1-x$scale.png" "$2"
  e2e_log "saved shots/$1-x$scale.png"
}

type_into() {  # point, text
  e2e_click "$1"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 80 "$2"
}

workspace_area=$(area 150 100 988 674)

e2e_start "$exe"
splash=$(e2e_wait_window "$E2E_TITLE" "$(at 405 125) * *" 30) || { echo "no splash" >&2; exit 1; }
e2e_snap "$shots/splash-x$scale.png" "$(e2e_geometry "$splash")"
e2e_log "saved shots/splash-x$scale.png"
e2e_wait_window "$E2E_TITLE" "$(at -380 -50) * *" 20 >/dev/null || { echo "no launcher" >&2; exit 1; }
e2e_wait_no_window "$E2E_TITLE" "$(at 405 125) * *" 20

open_menu() {
  e2e_click "$(centre 308 286 65 89)"
  local menu
  menu=$(e2e_wait_window "$E2E_TITLE" "$(at 308 306) * *" 10) || { echo "no menu" >&2; exit 1; }
  e2e_wait_shape_settled "$menu"
}
open_menu
shot launcher-menu "$(area 0 0 $((308 + 515)) $((306 + 294)))"

# The name page: a person, the short meaning and the full text.
e2e_click "$(menu_item 200 86 201 33)"
workspace=$(e2e_wait_window "$E2E_TITLE" "$(at 150 100) * *" 10) || { echo "no workspace" >&2; exit 1; }
xdotool windowfocus --sync "$workspace" 2>/dev/null || xdotool windowfocus "$workspace"
type_into "$(panel_control 14 40 200 32)" 'Иванова'
type_into "$(panel_control 14 112 200 32)" 'Анна'
type_into "$(panel_control 14 216 200 32)" 'Сергеевна'
shot workspace-name "$workspace_area"
e2e_click "$(panel_control 86 144 33 33)"
sleep 1
shot workspace-name-full-text "$workspace_area"

# The biorhythm page with the same person.
e2e_click "$(window_control 835 84 65 65)"
shot workspace-biorhythms "$workspace_area"

# The compatibility page: a partner, then both forecasts.
e2e_click "$(window_control 834 224 81 73)"
type_into "$(panel_control 8 184 177 32)" 'Петров'
type_into "$(panel_control 192 184 153 32)" 'Иван'
type_into "$(panel_control 352 184 153 32)" 'Николаевич'
e2e_click "$(panel_control 16 224 33 33)"
sleep 1
shot workspace-compatibility-numbers "$workspace_area"
e2e_click "$(panel_control 16 264 33 33)"
sleep 1
shot workspace-compatibility-feng-shui "$workspace_area"

# A message of the name page: a name without a text.
e2e_click "$(window_control 834 156 73 62)"
type_into "$(panel_control 14 112 200 32)" 'Зульфия'
e2e_click "$(panel_control 86 144 33 33)"
if box=$(e2e_wait_window "$E2E_ERROR_TITLE" '* * * *' 10); then
  shot message-no-text "$(e2e_geometry "$box")"
  e2e_key_to "$box" Return
fi

e2e_click "$(panel_control 696 8 33 33)"
e2e_wait_window "$E2E_TITLE" "$(at -380 -50) * *" 10 >/dev/null
open_menu
e2e_click "$(menu_item 208 152 201 33)"
if about=$(e2e_wait_window Form5 "$(at 10 100) * *" 10); then
  shot about "$(e2e_geometry "$about")"
  e2e_click "$(centre $((10 + 488)) $((100 + 208)) 33 33)"
fi

e2e_wait_window "$E2E_TITLE" "$(at -380 -50) * *" 10 >/dev/null
open_menu
e2e_click "$(menu_item 224 184 177 33)"
if settings=$(e2e_wait_window Form6 "$(at 222 189) * *" 10); then
  shot settings "$(e2e_geometry "$settings")"
  e2e_click "$(centre $((222 + 736)) $((189 + 48)) 33 33)"
fi

e2e_wait_window "$E2E_TITLE" "$(at -380 -50) * *" 10 >/dev/null
open_menu
e2e_click "$(menu_item 256 216 105 25)"
if box=$(e2e_wait_window Warning '* * * *' 10); then
  shot exit-question "$(e2e_geometry "$box")"
  e2e_key_to "$box" Return
  e2e_wait_exit "$E2E_PID" 20
fi
ls "$shots"/*-x"$scale".png

#!/usr/bin/env bash
# Pictures of every window for people to look at: starts the program on a private X server, walks
# to each window and saves PNGs into shots/ (splash, launcher with the menu, the three workspace
# pages with a name, its full text and forecasts, about, settings, the exit question).
# Usage: scripts/screenshots.sh [scale]   (scale 1 or 2; 2 runs with QT_SCALE_FACTOR=2)
# The executable is ${BUILD_DIR:-build}/tiravel, the screen points of the layout are the same
# build's tests/e2e/layout.sh; run scripts/build.sh first.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
scale=${1:-1}
case $scale in 1 | 2) ;; *) echo "usage: $0 [1|2]" >&2; exit 2 ;; esac
exe=$root/${BUILD_DIR:-build}/tiravel
[ -x "$exe" ] || { echo "no executable at $exe: build first" >&2; exit 1; }
export TIRAVEL_LAYOUT_SH=$root/${BUILD_DIR:-build}/tests/e2e/layout.sh
export E2E_SCREEN="$((1280 * scale))x$((1024 * scale))x24"
# shellcheck source=tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"
e2e_require import compare identify
e2e_setup "$@"
((scale == 1)) || export QT_SCALE_FACTOR=$scale

shots=$root/shots
mkdir -p "$shots"

# Points and areas of the unscaled layout ("x y", "x y w h"), in screen pixels at this scale.
at() { e2e_scaled "$scale" "$1"; }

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

workspace_area=$(at "$E2E_WORKSPACE_AT")
launcher_at="$(at "$LAYOUT_LAUNCHER_AT") * *"
splash_at="$(at "$LAYOUT_SPLASH_AT") * *"

e2e_start "$exe"
splash=$(e2e_wait_window "$E2E_TITLE" "$splash_at" 30) || { echo "no splash" >&2; exit 1; }
e2e_snap "$shots/splash-x$scale.png" "$(e2e_geometry "$splash")"
e2e_log "saved shots/splash-x$scale.png"
e2e_wait_window "$E2E_TITLE" "$launcher_at" 20 >/dev/null || { echo "no launcher" >&2; exit 1; }
e2e_wait_no_window "$E2E_TITLE" "$splash_at" 20

open_menu() {
  e2e_click "$(at "$LAYOUT_LAUNCHER_BUTTON_CENTRE")"
  local menu
  menu=$(e2e_wait_window "$E2E_TITLE" "$(at "$LAYOUT_MENU_AT") * *" 10) || { echo "no menu" >&2; exit 1; }
  e2e_wait_shape_settled "$menu"
}
open_menu
# The launcher's corner of the screen down to the menu's bottom right.
read -r mx my mw mh <<<"$E2E_MENU_AT"
shot launcher-menu "$(at "0 0 $((mx + mw)) $((my + mh))")"

# The name page: a person, the short meaning and the full text.
e2e_click "$(at "$LAYOUT_MENU_NAME_MEANING_CENTRE")"
workspace=$(e2e_wait_window "$E2E_TITLE" "$(at "$LAYOUT_WORKSPACE_AT") * *" 10) || { echo "no workspace" >&2; exit 1; }
xdotool windowfocus --sync "$workspace" 2>/dev/null || xdotool windowfocus "$workspace"
type_into "$(at "$LAYOUT_NAME_MEANING_SURNAME_CENTRE")" 'Иванова'
type_into "$(at "$LAYOUT_NAME_MEANING_FIRST_NAME_CENTRE")" 'Анна'
type_into "$(at "$LAYOUT_NAME_MEANING_PATRONYMIC_CENTRE")" 'Сергеевна'
shot workspace-name "$workspace_area"
e2e_click "$(at "$LAYOUT_NAME_MEANING_FULL_TEXT_BUTTON_CENTRE")"
sleep 1
shot workspace-name-full-text "$workspace_area"

# The biorhythm page with the same person.
e2e_click "$(at "$LAYOUT_WORKSPACE_TAB_BIORHYTHMS_CENTRE")"
shot workspace-biorhythms "$workspace_area"

# The compatibility page: a partner, then both forecasts.
e2e_click "$(at "$LAYOUT_WORKSPACE_TAB_COMPATIBILITY_CENTRE")"
type_into "$(at "$LAYOUT_COMPATIBILITY_PARTNER_SURNAME_CENTRE")" 'Петров'
type_into "$(at "$LAYOUT_COMPATIBILITY_PARTNER_FIRST_NAME_CENTRE")" 'Иван'
type_into "$(at "$LAYOUT_COMPATIBILITY_PARTNER_PATRONYMIC_CENTRE")" 'Николаевич'
e2e_click "$(at "$LAYOUT_COMPATIBILITY_NUMEROLOGY_BUTTON_CENTRE")"
sleep 1
shot workspace-compatibility-numbers "$workspace_area"
e2e_click "$(at "$LAYOUT_COMPATIBILITY_FENG_SHUI_BUTTON_CENTRE")"
sleep 1
shot workspace-compatibility-feng-shui "$workspace_area"

# A message of the name page: a name without a text.
e2e_click "$(at "$LAYOUT_WORKSPACE_TAB_NAME_MEANING_CENTRE")"
type_into "$(at "$LAYOUT_NAME_MEANING_FIRST_NAME_CENTRE")" 'Зульфия'
e2e_click "$(at "$LAYOUT_NAME_MEANING_FULL_TEXT_BUTTON_CENTRE")"
if box=$(e2e_wait_window "$E2E_ERROR_TITLE" '* * * *' 10); then
  shot message-no-text "$(e2e_geometry "$box")"
  e2e_key_to "$box" Return
fi

e2e_click "$(at "$LAYOUT_PAGE_CLOSE_CENTRE")"
e2e_wait_window "$E2E_TITLE" "$launcher_at" 10 >/dev/null
open_menu
e2e_click "$(at "$LAYOUT_MENU_ABOUT_CENTRE")"
if about=$(e2e_wait_window Form5 "$(at "$LAYOUT_ABOUT_AT") * *" 10); then
  shot about "$(e2e_geometry "$about")"
  e2e_click "$(at "$LAYOUT_ABOUT_CLOSE_CENTRE")"
fi

e2e_wait_window "$E2E_TITLE" "$launcher_at" 10 >/dev/null
open_menu
e2e_click "$(at "$LAYOUT_MENU_SETTINGS_CENTRE")"
if settings=$(e2e_wait_window Form6 "$(at "$LAYOUT_SETTINGS_AT") * *" 10); then
  shot settings "$(e2e_geometry "$settings")"
  e2e_click "$(at "$LAYOUT_SETTINGS_CLOSE_CENTRE")"
fi

e2e_wait_window "$E2E_TITLE" "$launcher_at" 10 >/dev/null
open_menu
e2e_click "$(at "$LAYOUT_MENU_EXIT_CENTRE")"
if box=$(e2e_wait_window Warning '* * * *' 10); then
  shot exit-question "$(e2e_geometry "$box")"
  e2e_key_to "$box" Return
  e2e_wait_exit "$E2E_PID" 20
fi
ls "$shots"/*-x"$scale".png

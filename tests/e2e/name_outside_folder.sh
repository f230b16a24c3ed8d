#!/usr/bin/env bash
# A first name that climbs out of the folder of per-name texts ("../имя" would reach the name
# dictionary, "../../etc/passwd" a system file): the full-text button answers "нет данных о имени"
# and the program opens nothing outside that folder for it.
# Usage: name_outside_folder.sh <path of the tiravel executable>
set -u
exe=${1:?usage: name_outside_folder.sh <tiravel executable>}
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_require strace perl
e2e_setup "$@"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_TMP/no-session-bus

traces=$E2E_TMP/traces
e2e_start_traced "$exe" "$traces" || e2e_fail "the program starts under strace"
e2e_check "the program starts" e2e_wait_started
e2e_check "the menu opens" e2e_open_menu
workspace=$(e2e_menu_opens "$E2E_MENU_NAME" "$E2E_TITLE" "$E2E_WORKSPACE_AT") ||
  e2e_fail "the name item opens the workspace"

dictionary_opens() {
  e2e_trace_text "$traces" | grep -acE '^open(at)?\(.*/bin/имя\.txt", O_RDONLY' || true
}
at_start=$(dictionary_opens)

# Both of the button's messages carry the application title; the one for an empty field serves as
# the picture that the "no data" box must differ from.
press_full_text() {  # picture to save the box as
  local box
  e2e_click "$E2E_WS_FULL_TEXT"
  box=$(e2e_wait_window "$E2E_ERROR_TITLE" '* * * *' 10) || return 1
  sleep 0.3
  e2e_snap "$1" "$(e2e_geometry "$box")"
  e2e_key_to "$box" Return
  e2e_wait_no_window_id "$box" 10
}
e2e_focus_field "$workspace" "$E2E_WS_FIRST_NAME"
press_full_text "$E2E_TMP/forgot-box.png" || e2e_fail "an empty first name brings the \"forgot\" box"

# shellcheck disable=SC2317  # called through e2e_check
boxes_differ() {
  [ "$(identify -format '%wx%h' "$1")" != "$(identify -format '%wx%h' "$2")" ] ||
    (($(e2e_pixels_differ "$1" "$2") > 50))
}

for name in '../имя' '../../etc/passwd' '..'; do
  e2e_focus_field "$workspace" "$E2E_WS_FIRST_NAME"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 60 "$name"
  sleep 0.3
  if press_full_text "$E2E_TMP/box.png"; then
    e2e_check "\"$name\": a box other than the empty-name one answers the full-text button" \
      boxes_differ "$E2E_TMP/box.png" "$E2E_TMP/forgot-box.png"
  else
    e2e_fail "\"$name\": a message box answers the full-text button"
  fi
  e2e_check "\"$name\": the program runs on" e2e_alive "$E2E_PROGRAM_PID"
done

trace=$(e2e_trace_text "$traces")
climbing=$(grep -aE '"[^"]*/bin/имя/([^"]*/)?\.\./' <<<"$trace")
e2e_check "no path below the per-name folder that climbs out of it is asked for" test -z "$climbing"
[ -z "$climbing" ] || printf '  %s\n' "$climbing"
outside=$(grep -aE '"[^"]*(passwd\.txt|/etc/passwd)"' <<<"$trace")
e2e_check "no look at /etc/passwd in any form" test -z "$outside"
[ -z "$outside" ] || printf '  %s\n' "$outside"
e2e_check "the name dictionary is not opened again for \"../имя\" (opens: $at_start, then $(dictionary_opens))" \
  test "$(dictionary_opens)" = "$at_start"

# A proper name still finds its text afterwards: the box must not come.
e2e_focus_field "$workspace" "$E2E_WS_FIRST_NAME"
xdotool key ctrl+a BackSpace
xdotool type --delay 60 'анна'
sleep 0.3
e2e_click "$E2E_WS_FULL_TEXT"
if box=$(e2e_wait_window "$E2E_ERROR_TITLE" '* * * *' 3); then
  e2e_fail "\"анна\": the full text opens without a box"
  e2e_key_to "$box" Return
else
  e2e_check "\"анна\": the full text opens without a box, from the per-name folder" \
    grep -qaiE '^open(at)?\(.*/bin/имя/анна\.txt", O_RDONLY[^)]*\) = [0-9]+' <<<"$(e2e_trace_text "$traces")"
fi

e2e_click "$E2E_WS_CLOSE"
e2e_check "the menu opens again" e2e_open_menu
if box=$(e2e_menu_opens "$E2E_MENU_EXIT" Warning '* * * *'); then
  e2e_key_to "$box" Return
  e2e_wait_exit "$E2E_PID" 20 || e2e_fail "the program ends after Exit and OK"
else
  e2e_fail "the exit item asks the exit question"
fi
e2e_finish

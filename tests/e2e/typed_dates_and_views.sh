#!/usr/bin/env bash
# In real windows: a whole date typed into the birth date field gives exactly that date whatever
# the field showed before (the field and the sentence under the chart look the same whichever date
# the typing began over), and the full text about a name opens at its first line every time.
# Usage: typed_dates_and_views.sh <path of the tiravel executable>
set -u
exe=${1:?usage: typed_dates_and_views.sh <tiravel executable>}
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

same_picture() { [ "$(e2e_pixels_differ "$1" "$2")" = 0 ]; }

e2e_start "$exe"
pid=$E2E_PID
e2e_check "the program starts" e2e_wait_started
e2e_open_menu
if workspace=$(e2e_menu_opens "$E2E_MENU_BIO" "$E2E_TITLE" "$E2E_WORKSPACE_AT"); then
  field=$LAYOUT_BIORHYTHMS_BIRTH_DATE_BOX
  read -r fx fy _ fh <<<"$field"
  birth="$((fx + 14)) $((fy + fh / 2))"  # the day of the birth date field
  # «Прошло …» under the chart, from the page's left edge across the chart.
  read -r px _ <<<"$LAYOUT_WORKSPACE_PAGE_BOX"
  read -r _ sy <<<"$LAYOUT_BIORHYTHMS_DAYS_PASSED_AT"
  sentence="$px $((sy - 12)) 640 40"
  type_date() {
    e2e_click "$birth"
    sleep 0.3
    xdotool key Home
    xdotool type --delay 60 "$1"
    xdotool key Return  # on to the chart: no caret or selection left in the field
    sleep 0.5
  }
  # The same date typed over a February date, over a 30-day month and over a leap day.
  n=0
  for before in 28022009 16112026 29022024; do
    n=$((n + 1))
    type_date "$before"
    type_date 31122026
    e2e_snap "$E2E_TMP/field-$n.png" "$field"
    e2e_snap "$E2E_TMP/sentence-$n.png" "$sentence"
  done
  for n in 2 3; do
    e2e_check "31122026 typed over another date shows the same date (start $n)" \
      same_picture "$E2E_TMP/field-1.png" "$E2E_TMP/field-$n.png"
    e2e_check "and the same sentence under the chart (start $n)" \
      same_picture "$E2E_TMP/sentence-1.png" "$E2E_TMP/sentence-$n.png"
  done

  # The name page: the full text opens at its heading, however often it is opened.
  e2e_click "$E2E_WS_TAB2"
  sleep 0.5
  read -r tx ty _ <<<"$LAYOUT_NAME_MEANING_FULL_TEXT_BOX"
  top="$tx $((ty + 1)) 680 60"  # the full text's first lines
  for n in 1 2 3 4; do
    e2e_focus_field "$workspace" "$E2E_WS_FIRST_NAME"
    xdotool key ctrl+a BackSpace
    xdotool type --delay 60 'Анна'
    sleep 0.3
    e2e_click "$E2E_WS_FULL_TEXT"
    sleep 1
    e2e_snap "$E2E_TMP/top-$n.png" "$top"
  done
  for n in 2 3 4; do
    e2e_check "opening $n shows the text's first lines as the first did" \
      same_picture "$E2E_TMP/top-1.png" "$E2E_TMP/top-$n.png"
  done
else
  e2e_fail "the menu opens the workspace"
fi
e2e_check "the program is still running" e2e_alive "$pid"
e2e_finish

#!/usr/bin/env bash
# Under a real window manager (openbox): the program keeps exactly one task-bar entry, titled with
# the application title; closes sent by the window manager (Alt+F4, a task bar's close) to the
# splash, the workspace, about and settings windows do what the program's own pictures do; the
# launcher stays above another program's window (xmessage) while that one is active; the entry
# minimises and restores the program (after a minimise from the menu, the launcher comes back
# without the menu) and its close ends it without the question. The exit question stands in the
# middle of the screen.
# Usage: window_manager.sh <path of the tiravel executable>
set -u
exe=${1:?usage: window_manager.sh <tiravel executable>}
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_require openbox wmctrl xprop xmessage
e2e_setup "$@"

e2e_start openbox --sm-disable
wm=$E2E_PID
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

# Client windows of the process $1 that a task bar shows (not skipped), as "id title" lines.
taskbar_entries() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,//g'); do
    [ "$(xdotool getwindowpid "$id" 2>/dev/null)" = "$1" ] || continue
    xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR && continue
    echo "$id $(xdotool getwindowname "$id")"
  done
}

one_entry() {  # pid: exactly one entry, titled with the application title
  local entries
  entries=$(taskbar_entries "$1")
  [ "$(wc -l <<<"$entries")" -eq 1 ] && [ "${entries#* }" = "$E2E_ERROR_TITLE" ]
}

wm_close() { wmctrl -i -c "$1"; }  # what a task bar or pager sends

# Waits up to $2 seconds (default 10) until the window manager has made window $1 the active one.
wait_active() {
  local deadline=$((SECONDS + ${2:-10}))
  until [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; do
    ((SECONDS >= deadline)) && return 1
    sleep 0.1
  done
}

# Waits up to $2 seconds (default 10) until window $1 is minimised (iconic).
# shellcheck disable=SC2317  # called through e2e_check
wait_iconic() {
  local deadline=$((SECONDS + ${2:-10}))
  until xprop -id "$1" WM_STATE 2>/dev/null | grep -q Iconic; do
    ((SECONDS >= deadline)) && return 1
    sleep 0.1
  done
}

no_question() { ! e2e_find Warning '* * * *' >/dev/null; }

# 1. The splash closed by the window manager while it is shown: the program ends at once.
e2e_start "$exe"
pid=$E2E_PID
if splash=$(e2e_wait_window "$E2E_TITLE" "$E2E_SPLASH_AT" 30 "$pid"); then
  wm_close "$splash"
  if e2e_wait_exit "$pid" 10; then
    e2e_check "closing the splash ends the program with exit code 0 (got $E2E_EXIT_CODE)" test "$E2E_EXIT_CODE" = 0
  else
    e2e_fail "closing the splash ends the program (it runs on; question shown: $(no_question && echo no || echo yes))"
    e2e_stop "$pid"
  fi
else
  e2e_fail "the splash shows"
  e2e_stop "$pid"
fi

# 2, 3. One entry through a walk of closes by the window manager.
e2e_start "$exe"
pid=$E2E_PID
e2e_check "the program starts" e2e_wait_started
e2e_check "one task-bar entry, titled \"$E2E_ERROR_TITLE\" ($(taskbar_entries "$pid" | tr '\n' ';'))" one_entry "$pid"
entry=$(taskbar_entries "$pid" | cut -d' ' -f1)

for item in ABOUT SETTINGS BIO; do
  e2e_open_menu || { e2e_fail "the menu opens"; continue; }
  point=E2E_MENU_$item
  case $item in
    ABOUT) title=Form5 at=$E2E_ABOUT_AT ;;
    SETTINGS) title=Form6 at=$E2E_SETTINGS_AT ;;
    BIO) title=$E2E_TITLE at=$E2E_WORKSPACE_AT ;;
  esac
  if window=$(e2e_menu_opens "${!point}" "$title" "$at"); then
    e2e_check "with the $item window open there is still one entry" one_entry "$pid"
    if [ "$item" = ABOUT ]; then
      # Real key presses through the server (a sent event could leave Alt down for the window
      # manager, which then takes the next click as the start of a move).
      xdotool windowactivate --sync "$window" 2>/dev/null
      xdotool key alt+F4
      xdotool keyup Alt_L
    else
      wm_close "$window"
    fi
    e2e_check "the window manager's close hides the $item window and brings the launcher back" \
      bash -c "source '$(dirname "$0")/lib.sh'; e2e_wait_no_window_id $window 10 && e2e_wait_window '$E2E_TITLE' '$E2E_LAUNCHER_AT' 10 >/dev/null"
    e2e_check "no question after closing the $item window" no_question
    e2e_check "still one entry after closing the $item window" one_entry "$pid"
  else
    e2e_fail "the menu opens the $item window"
  fi
done

# Minimise from the about window's picture, restore from the entry.
e2e_open_menu
if about=$(e2e_menu_opens "$E2E_MENU_ABOUT" Form5 "$E2E_ABOUT_AT"); then
  e2e_click "$LAYOUT_ABOUT_MINIMISE_CENTRE"
  e2e_check "minimising hides the about window" e2e_wait_no_window_id "$about" 10
  e2e_check "the entry stays, minimised" bash -c "xprop -id $entry WM_STATE | grep -q Iconic"
  e2e_check "one entry while minimised" one_entry "$pid"
  wmctrl -i -a "$entry"
  e2e_check "activating the entry brings the about window back" e2e_wait_window Form5 "$E2E_ABOUT_AT" 10
  e2e_click "$E2E_ABOUT_CLOSE"
  e2e_wait_window "$E2E_TITLE" "$E2E_LAUNCHER_AT" 10 >/dev/null
else
  e2e_fail "the about window opens for the minimise check"
fi

# 4. Another program's window, over the launcher's corner of the screen and made the active one:
# the launcher still stands above it.
e2e_start xmessage -geometry +0+0 'другая программа'
other_pid=$E2E_PID
if other=$(e2e_wait_window xmessage '* * * *' 10); then
  wmctrl -i -a "$other"
  if wait_active "$other"; then
    sleep 1  # whatever the program does about it has been done
    e2e_check "the launcher stays above another program's active window" e2e_stacked_above "$E2E_LAUNCHER" "$other"
  else
    e2e_fail "the other program's window becomes the active one"
  fi
else
  e2e_fail "xmessage shows"
fi
e2e_stop "$other_pid"

# Minimise from the menu's picture, restore from the entry: the launcher comes back, the menu not.
if e2e_open_menu; then
  e2e_click "$LAYOUT_MENU_MINIMISE_CENTRE"
  e2e_check "the menu's minimise picture minimises the program to its entry" wait_iconic "$entry"
  e2e_check "the launcher is hidden meanwhile" e2e_wait_no_window_id "$E2E_LAUNCHER" 10
  e2e_check "and the menu too" e2e_wait_no_window_id "$E2E_MENU" 10
  wmctrl -i -a "$entry"
  e2e_check "activating the entry brings the launcher back" e2e_wait_window "$E2E_TITLE" "$E2E_LAUNCHER_AT" 10
  sleep 1
  e2e_check "the menu stays hidden" e2e_wait_no_window_id "$E2E_MENU" 0
else
  e2e_fail "the menu opens for the minimise check"
fi

# 5. The exit question in the middle of the screen; Cancel keeps the program.
e2e_open_menu
if box=$(e2e_menu_opens "$E2E_MENU_EXIT" Warning '* * * *'); then
  # Once it stands still: the box as the user sees it: the client with the window manager's frame around it.
  previous=''
  for _ in $(seq 20); do
    sleep 0.2
    current=$(e2e_xwininfo "$box" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} /Height/{h=$NF} END{print x, y, w, h}')
    [ "$current" = "$previous" ] && break
    previous=$current
  done
  read -r bx by bw bh <<<"$current"
  read -r left right top bottom <<<"$(xprop -id "$box" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  read -r sw sh <<<"$(xdotool getdisplaygeometry)"
  dx=$((bx - left + (bw + left + right) / 2 - sw / 2)) dy=$((by - top + (bh + top + bottom) / 2 - sh / 2))
  e2e_check "the exit question is centred on the screen (off by $dx, $dy)" test "${dx#-}" -le 1 -a "${dy#-}" -le 1
  # Cancel, the right one of the two buttons at the bottom of the box.
  e2e_click "$((bx + bw - 52)) $((by + bh - 22))"
  e2e_check "Cancel closes the question" e2e_wait_no_window_id "$box" 10
  [ -n "${SHOT:-}" ] && import -window root "$SHOT"
  e2e_check "and keeps the program running" e2e_alive "$pid"
else
  e2e_fail "the exit item asks the exit question"
fi

# The entry's close ends the program without the question.
wm_close "$entry"
if e2e_wait_exit "$pid" 10; then
  e2e_check "closing the task-bar entry ends the program with exit code 0 (got $E2E_EXIT_CODE)" test "$E2E_EXIT_CODE" = 0
else
  e2e_fail "closing the task-bar entry ends the program (question shown: $(no_question && echo no || echo yes))"
fi
e2e_stop "$wm"
e2e_finish

#!/usr/bin/env bash
# Under a real window manager (openbox), beside another program's window (xmessage): every window
# the program opens takes the keyboard focus, so that Alt+F4 pressed right after acts on it; a box
# stands above the window the user worked in and has the focus; the workspace leaves the band above
# other programs while another program is active and comes back to it with the program; activating
# the task-bar entry brings back a buried window, focused; the wheel changes no date field without
# the focus; the menu follows the dragged launcher after it was opened again.
# Usage: focus_and_stacking.sh <path of the tiravel executable>
set -u
exe=${1:?usage: focus_and_stacking.sh <tiravel executable>}
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_require openbox wmctrl xprop xmessage
e2e_setup "$@"

e2e_start openbox --sm-disable
wm=$E2E_PID
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

# Waits up to $2 seconds (default 10) until the X focus is on the window $1 (or a window of its).
wait_focus() {
  local deadline=$((SECONDS + ${2:-10}))
  until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; do
    ((SECONDS >= deadline)) && return 1
    sleep 0.1
  done
}

above_others() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }

no_box() { ! e2e_find "$E2E_ERROR_TITLE" '* * * *' >/dev/null; }

# Real key presses through the server, with Alt let go again for the window manager.
alt_f4() {
  xdotool key alt+F4
  xdotool keyup Alt_L
}

e2e_start "$exe"
pid=$E2E_PID
e2e_check "the program starts" e2e_wait_started
entry=$(xdotool search --all --pid "$pid" --name "^$E2E_ERROR_TITLE\$" | head -1)

# The launcher alone: it has the focus, and Alt+F4 asks the exit question instead of ending at once.
e2e_check "the launcher has the focus once the splash is gone" wait_focus "$E2E_LAUNCHER"
e2e_check "and stands above other programs' windows" above_others "$E2E_LAUNCHER"
alt_f4
if box=$(e2e_wait_window Warning '* * * *' 10); then
  e2e_check "the exit question has the focus" wait_focus "$box"
  xdotool key Escape
  e2e_check "Escape (Cancel) closes the question" e2e_wait_no_window_id "$box" 10
else
  e2e_fail "Alt+F4 on the launcher asks the exit question (program alive: $(e2e_alive "$pid" && echo yes || echo no))"
fi
e2e_check "the program runs on" e2e_alive "$pid"

# Each window opened from the menu takes the focus; Alt+F4 right after hides it and brings the
# launcher back.
for item in NAME BIO COMPAT ABOUT SETTINGS; do
  case $item in
    ABOUT) title=Form5 at=$E2E_ABOUT_AT ;;
    SETTINGS) title=Form6 at=$E2E_SETTINGS_AT ;;
    *) title=$E2E_TITLE at=$E2E_WORKSPACE_AT ;;
  esac
  e2e_open_menu || { e2e_fail "the menu opens for $item"; continue; }
  e2e_check "the menu has the focus" wait_focus "$E2E_MENU"
  point=E2E_MENU_$item
  if window=$(e2e_menu_opens "${!point}" "$title" "$at"); then
    e2e_check "the $item window has the focus as it opens" wait_focus "$window"
    alt_f4
    e2e_check "Alt+F4 right after opening hides the $item window, and the launcher is back" \
      bash -c "source '$(dirname "$0")/lib.sh'; e2e_wait_no_window_id $window 10 && e2e_wait_window '$E2E_TITLE' '$E2E_LAUNCHER_AT' 10 >/dev/null"
    e2e_check "the program runs on after Alt+F4 on the $item window, without the question" \
      bash -c "sleep 0.5; kill -0 $pid && ! xdotool search --onlyvisible --name '^Warning\$' >/dev/null 2>&1"
  else
    e2e_fail "the menu opens the $item window"
  fi
done

# A box over the workspace: above it and focused.
e2e_open_menu
if workspace=$(e2e_menu_opens "$E2E_MENU_NAME" "$E2E_TITLE" "$E2E_WORKSPACE_AT"); then
  e2e_click "$E2E_WS_FULL_TEXT"   # no name typed
  if box=$(e2e_wait_window "$E2E_ERROR_TITLE" '* * * *' 10); then
    e2e_check "the box «Вы забыли ввести имя» stands above the workspace" e2e_wait_stacked_above "$box" "$workspace"
    e2e_check "and has the focus" wait_focus "$box"
    xdotool key Return
    e2e_check "Enter closes the box" e2e_wait_no_window_id "$box" 10
    e2e_check "the workspace has the focus again" wait_focus "$workspace"
  else
    e2e_fail "the full-text button without a name shows a box"
  fi

  # The compatibility page's boxes: no names typed, so one box for each of the six names, each
  # above the workspace and focused in its turn.
  e2e_click "$E2E_WS_TAB3"
  sleep 0.5
  e2e_click "$LAYOUT_COMPATIBILITY_NUMEROLOGY_BUTTON_CENTRE"
  boxes=0 above=0 focused=0
  while box=$(e2e_wait_window "$E2E_ERROR_TITLE" '* * * *' 5); do
    boxes=$((boxes + 1))
    e2e_wait_stacked_above "$box" "$workspace" && above=$((above + 1))
    wait_focus "$box" 5 && focused=$((focused + 1))
    xdotool key Return
    e2e_wait_no_window_id "$box" 10 || break
    ((boxes < 10)) || break
  done
  e2e_check "the compatibility page gives six boxes «Вы забыли ввести …» (got $boxes)" test "$boxes" -eq 6
  e2e_check "each stands above the workspace ($above of $boxes)" test "$above" -eq "$boxes"
  e2e_check "and has the focus in its turn ($focused of $boxes)" test "$focused" -eq "$boxes"

  # Another program activated over the workspace: the workspace leaves the top band.
  e2e_start xmessage -geometry +400+300 'другая программа'
  if other=$(e2e_wait_window xmessage '* * * *' 10); then
    wmctrl -i -a "$other"
    e2e_check "the other program's window has the focus" wait_focus "$other"
    e2e_check "and stands above the workspace" e2e_wait_stacked_above "$other" "$workspace"
    e2e_check "the workspace is no longer above other programs' windows" bash -c "! xprop -id $workspace _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE"
    # The task-bar entry activated: the workspace comes back on top, focused, and above others again.
    wmctrl -i -a "$entry"
    e2e_check "activating the entry brings the workspace above the other window" e2e_wait_stacked_above "$workspace" "$other"
    e2e_check "with the focus" wait_focus "$workspace"
    e2e_check "and the workspace is above other programs' windows again" bash -c "sleep 0.5; xprop -id $workspace _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE"
  else
    e2e_fail "xmessage shows"
  fi

  # The wheel over the chosen day while the surname field has the focus changes nothing.
  e2e_click "$E2E_WS_TAB1"
  sleep 0.5
  e2e_click "$LAYOUT_BIORHYTHMS_SURNAME_CENTRE"
  day_field=$LAYOUT_BIORHYTHMS_CHOSEN_DAY_BOX
  read -r fx fy _ _ <<<"$day_field"
  xdotool mousemove $((fx + 50)) $((fy + 15))
  sleep 0.3
  e2e_snap "$E2E_TMP/day-before.png" "$day_field"
  xdotool click 4
  sleep 0.5
  e2e_snap "$E2E_TMP/day-after.png" "$day_field"
  e2e_check "the wheel over «Cегодня» without the focus changes nothing there" \
    test "$(e2e_pixels_differ "$E2E_TMP/day-before.png" "$E2E_TMP/day-after.png")" -eq 0
  e2e_close_back_to_launcher "$E2E_WS_CLOSE" "$workspace"
else
  e2e_fail "the name page opens"
fi

# A buried settings window comes back through the entry, on top and focused.
e2e_open_menu
if settings=$(e2e_menu_opens "$E2E_MENU_SETTINGS" Form6 "$E2E_SETTINGS_AT"); then
  if [ -n "${other:-}" ]; then
    wmctrl -i -a "$other"
    e2e_check "another program's window buries the settings window" e2e_wait_stacked_above "$other" "$settings"
    wmctrl -i -a "$entry"
    e2e_check "activating the entry raises the settings window over it" e2e_wait_stacked_above "$settings" "$other"
    e2e_check "with the focus" wait_focus "$settings"
  fi
  # A file name typed in «Изменить музыку» for a file that is not there: one box, then the dialog closes.
  e2e_click "$E2E_SETTINGS_MELODY"
  if dialog=$(e2e_wait_window 'Открыть' '* * * *' 10) || dialog=$(e2e_wait_window 'Open' '* * * *' 1); then
    e2e_check "the file dialog has the focus" wait_focus "$dialog"
    xdotool type --delay 20 "$E2E_TMP/no-such-melody.mp3"
    xdotool key Return
    if box=$(e2e_wait_window "$E2E_ERROR_TITLE" '* * * *' 10); then
      e2e_check "the box stands above the dialog" e2e_wait_stacked_above "$box" "$dialog"
      xdotool key Return
      e2e_check "once the box is closed, the dialog closes too" e2e_wait_no_window_id "$dialog" 10
      sleep 1
      e2e_check "and no second box comes" no_box
    else
      e2e_fail "a mistyped melody gives a box"
    fi
  else
    e2e_fail "the melody picture opens the file dialog"
  fi
  e2e_close_back_to_launcher "$E2E_SETTINGS_CLOSE" "$settings"
else
  e2e_fail "the settings window opens"
fi

# The menu follows the launcher's drag after the menu was hidden and opened again.
e2e_open_menu
if workspace=$(e2e_menu_opens "$E2E_MENU_BIO" "$E2E_TITLE" "$E2E_WORKSPACE_AT"); then
  e2e_close_back_to_launcher "$E2E_WS_CLOSE" "$workspace"
  e2e_open_menu
  # The launcher dragged by its figure 100 pixels right and 50 down.
  xdotool mousemove 150 150 mousedown 1
  sleep 0.2
  xdotool mousemove 250 200
  sleep 0.2
  xdotool mouseup 1
  read -r mx my <<<"$LAYOUT_MENU_AT"
  dragged="$((mx + 100)) $((my + 50))"
  e2e_check "the menu follows the launcher's drag to $(e2e_where "$dragged") ($(e2e_geometry "$E2E_MENU"))" \
    e2e_wait_window "$E2E_TITLE" "$dragged $LAYOUT_MENU_SIZE" 10
fi

e2e_stop "$pid"
e2e_stop "$wm"
e2e_finish

#!/usr/bin/env bash
# What a screen-reader user hears, from Orca itself (its speech off, its debug log read): the
# name page opened from the menu is spoken with its window's name and the focused field's, Tab
# speaks the next field; the clock's bars are not read out as the seconds pass.
# Skips (77) when Orca, openbox or the AT-SPI packages are not installed.
# Usage: orca.sh <path of the tiravel executable>
set -u
exe=${1:?usage: orca.sh <tiravel executable>}
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_require orca openbox
e2e_session_bus "$@"
e2e_setup "$@"
e2e_start_atspi_bus

e2e_start openbox --sm-disable
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

log=$E2E_TMP/orca.log
mkdir "$E2E_TMP/orca-settings"
GSETTINGS_BACKEND=memory e2e_start orca --replace --disable speech --user-prefs "$E2E_TMP/orca-settings" --debug-file "$log"
for _ in $(seq 100); do grep -q 'EVENT MANAGER: Activated' "$log" 2>/dev/null && break; sleep 0.1; done

# What Orca said after line $1 of its log, one utterance a line.
said_since() { tail -n "+$(($1 + 1))" "$log" | grep -a 'SPEECH OUTPUT:' | sed "s/.*SPEECH OUTPUT: '//; s/'.*//"; }
# Waits up to $3 seconds (Orca works through its events at its own pace) for Orca to say $2 after line $1.
wait_said() {
  local deadline=$((SECONDS + ${3:-40}))
  until said_since "$1" | grep -qF "$2"; do
    ((SECONDS >= deadline)) && return 1
    sleep 0.5
  done
}
lines() { wc -l <"$log"; }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start "$exe"
pid=$E2E_PID
e2e_check "the program starts" e2e_wait_started
e2e_check "Orca speaks the launcher" wait_said 0 'Тиравель — запуск'

e2e_open_menu
mark=$(lines)
if e2e_menu_opens "$E2E_MENU_NAME" "$E2E_TITLE" "$E2E_WORKSPACE_AT" >/dev/null; then
  e2e_check "Orca speaks the name page's window («Тиравель — значение имени»)" wait_said "$mark" 'Тиравель — значение имени'
  e2e_check "and its first field («Введите фамилию»)" wait_said "$mark" 'Введите фамилию'
  mark=$(lines)
  xdotool key Tab
  e2e_check "Tab: Orca speaks the next field («Введите имя»)" wait_said "$mark" 'Введите имя'

  # The biorhythm page with its clock: some seconds pass, of which nothing is to be read out.
  e2e_click "$E2E_WS_TAB1"
  e2e_check "the biorhythm tab: Orca speaks the chart, which has the focus" wait_said "$mark" 'График биоритмов'
  sleep 3
  mark=$(lines)
  sleep 15
  chatter=$(said_since "$mark" | grep -iE 'percent|процент|%' | head -3 | tr '\n' ';')
  e2e_check "the clock's bars are not read out as the seconds pass (heard: ${chatter:-nothing})" test -z "$chatter"
else
  e2e_fail "the menu opens the name page"
fi
[ -n "${E2E_KEEP:-}" ] && cp "$log" "$E2E_TMP/orca-kept.log"
e2e_stop "$pid"
e2e_finish

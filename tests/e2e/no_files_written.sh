#!/usr/bin/env bash
# The program writes no file apart from its single-instance lock: the whole walk through every
# window runs under strace, with an empty home folder that must stay empty.
# Usage: no_files_written.sh <path of the tiravel executable>
set -u
exe=${1:?usage: no_files_written.sh <tiravel executable>}
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_require strace perl
e2e_setup "$@"

export HOME=$E2E_TMP/home
mkdir "$HOME"
unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME
# No session bus: the program must not start one (dbus-launch would keep its address under ~/.dbus
# and leave a dbus-daemon running).
unset DBUS_SESSION_BUS_ADDRESS
daemons_before=$(pgrep -c -u "$(id -u)" dbus-daemon)

# In the settings window: pick the shipped melody through the file dialog, then open the dialog
# again and cancel it. Qt's dialog would save its history when it closes.
e2e_walk_in_settings() {
  local dialog
  e2e_click "$E2E_SETTINGS_MELODY"
  if dialog=$(e2e_wait_window 'Открыть' '* * * *' 15); then
    e2e_log "ok: the melody picture opens the file dialog, titled in Russian"
    [ -n "${SHOT_DIALOG:-}" ] && import -window root "$SHOT_DIALOG"
    e2e_key_to "$dialog" ctrl+a
    xdotool type --delay 30 'ZaV_01.mp3'
    xdotool key Return
    e2e_check "a picked file closes the dialog" e2e_wait_no_window_id "$dialog" 10
  else
    e2e_fail "the melody picture opens the file dialog"
  fi
  e2e_click "$E2E_SETTINGS_MELODY"
  if dialog=$(e2e_wait_window 'Открыть' '* * * *' 15); then
    e2e_key_to "$dialog" Escape
    e2e_check "Escape cancels the dialog" e2e_wait_no_window_id "$dialog" 10
  else
    e2e_fail "the melody picture opens the file dialog a second time"
  fi
}

traces=$E2E_TMP/traces
e2e_start_traced "$exe" "$traces" || e2e_fail "the program starts under strace"
e2e_walk "$E2E_PID"

writes=$(e2e_trace_writes "$traces" |
  grep -avE "^open(at)?\\(AT_FDCWD, \"$XDG_RUNTIME_DIR/[^/\"]*\\.lock\"" |
  grep -avE '^open(at)?\((AT_FDCWD, )?"/dev/')
e2e_check "no file written, made or removed apart from the lock and devices" test -z "$writes"
[ -z "$writes" ] || printf '  %s\n' "$writes"
e2e_check "the lock file was opened in \$XDG_RUNTIME_DIR" \
  grep -qaE "^openat\\(AT_FDCWD, \"$XDG_RUNTIME_DIR/[^/\"]*\\.lock\", [^)]*O_CREAT.*\\) = [0-9]+" \
  <(e2e_trace_text "$traces")
left=$(find "$HOME" -mindepth 1)
e2e_check "the home folder stays empty" test -z "$left"
[ -z "$left" ] || printf '  %s\n' "$left"
others=$(find "$XDG_RUNTIME_DIR" -mindepth 1 ! -name '*.lock')
e2e_check "the runtime folder holds nothing but the lock" test -z "$others"
started=$(e2e_trace_text "$traces" | grep -a '^execve(' | grep -av "\"$exe\"" | sort -u)
e2e_check "no other program was started" test -z "$started"
[ -z "$started" ] || printf '  %s\n' "$started"
e2e_check "no dbus-daemon outlives the run" test "$(pgrep -c -u "$(id -u)" dbus-daemon)" -le "$daemons_before"
e2e_finish

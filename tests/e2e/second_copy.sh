#!/usr/bin/env bash
# One copy per session: a second start shows the refusal box and ends with code 0 after OK while
# the first runs on; a refused copy that still shows its box keeps refusing others, even after the
# first has ended; once every copy has gone, a start succeeds again.
# Usage: second_copy.sh <path of the tiravel executable>
set -u
exe=${1:?usage: second_copy.sh <tiravel executable>}
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

REFUSAL_TITLE='Производственно-диспетчерская служба'

# Starts a copy that must be refused, waits for its box; sets refused_pid and refused_box.
start_refused_copy() {
  e2e_start "$exe"
  refused_pid=$E2E_PID
  refused_box=$(e2e_wait_window "$REFUSAL_TITLE" '* * * *' 20 "$refused_pid")
}

# Answers a refused copy's box with Enter; the copy must end with code 0.
dismiss_refused_copy() {  # pid, box, what
  e2e_key_to "$2" Return
  if e2e_wait_exit "$1" 15; then
    e2e_check "$3 ends with code 0 after OK (got $E2E_EXIT_CODE)" test "$E2E_EXIT_CODE" = 0
  else
    e2e_fail "$3 ends after OK (it still runs)"
  fi
}

e2e_start "$exe"
first=$E2E_PID
e2e_check "the first copy starts (splash, then launcher)" e2e_wait_started

start_refused_copy
if [ -n "$refused_box" ]; then
  e2e_log "ok: a second copy shows the refusal box"
  e2e_check "no second splash or launcher appears" test "$(e2e_windows "$E2E_TITLE" | wc -l)" -eq 1
  dismiss_refused_copy "$refused_pid" "$refused_box" "the second copy"
else
  e2e_fail "a second copy shows the refusal box"
fi
e2e_check "the first copy is still running" e2e_alive "$first"
e2e_check "its launcher is still in place" e2e_find "$E2E_TITLE" "$E2E_LAUNCHER_AT"

# A refused copy holds the guard while its box shows.
start_refused_copy
second=$refused_pid
second_box=$refused_box
e2e_check "another copy is refused while the first runs" test -n "$second_box"
e2e_stop "$first"
start_refused_copy
if [ -n "$refused_box" ]; then
  e2e_log "ok: with the first copy gone, a copy is still refused while a refused one shows its box"
  dismiss_refused_copy "$refused_pid" "$refused_box" "the third copy"
else
  e2e_fail "with the first copy gone, a copy is still refused while a refused one shows its box"
fi
[ -n "$second_box" ] && dismiss_refused_copy "$second" "$second_box" "the second copy"

e2e_start "$exe"
e2e_check "with every copy gone, a new start succeeds" e2e_wait_started
e2e_finish

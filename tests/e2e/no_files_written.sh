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
# Without a session bus, libdbus (asked by Qt's platform support) would try to autolaunch one with
# dbus-launch, a separate program that keeps its address under ~/.dbus. A desktop session always
# has a bus; here an address that leads nowhere stands in for it, so the home check sees only the
# program.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_TMP/no-session-bus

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
# Other programs the process tried to run (none is expected).
e2e_trace_text "$traces" | grep -a '^execve(' | grep -av "\"$exe\"" | sed 's/^/  note: /' | sort -u
e2e_finish

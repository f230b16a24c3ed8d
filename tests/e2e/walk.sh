#!/usr/bin/env bash
# The user's walk through every window of the real program on an X server of its own:
# splash, launcher, menu, workspace (biorhythm and name pages), about, settings, exit.
# Usage: walk.sh <path of the tiravel executable>
set -u
exe=${1:?usage: walk.sh <tiravel executable>}
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

e2e_start "$exe"
e2e_walk "$E2E_PID"
e2e_finish

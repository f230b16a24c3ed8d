#!/usr/bin/env bash
# Sets up, builds and starts the program with its own asset folder (build/bin).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/tiravel

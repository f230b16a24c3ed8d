#!/usr/bin/env bash
# Runs a validator given as the first argument; 77 (skipped) when it is not installed.
tool=$1
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"
  exit 77
fi
exec "$@"

#!/usr/bin/env bash
# Renders manual pages the way lintian does (man --warnings, UTF-8, 80 columns) and fails on any
# warning groff or man prints; each page must also give whatis a "name - description" line.
# Usage: man_page_test.sh PAGE|FOLDER...   (a folder: every page under it, man/ru/ included)
# 77 (skipped) when man-db is not installed.
set -uo pipefail
for tool in man lexgrog; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh installs man-db)"; exit 77; }
done
pages=()
for arg in "$@"; do
  if [ -d "$arg" ]; then
    mapfile -t -O "${#pages[@]}" pages < <(find "$arg" -type f -name '*.[1-9]' | sort)
  else
    pages+=("$arg")
  fi
done
((${#pages[@]})) || { echo "FAIL: no manual page in $*"; exit 1; }
failures=0
for page in "${pages[@]}"; do
  if [ ! -s "$page" ]; then
    echo "FAIL: no manual page at $page"; failures=$((failures + 1)); continue
  fi
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "FAIL: $page renders with warnings:"; echo "$warnings"; failures=$((failures + 1))
  fi
  lines=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | wc -l)
  if [ "$lines" -lt 20 ]; then
    echo "FAIL: $page renders to $lines lines"; failures=$((failures + 1))
  fi
  if ! whatis=$(LC_ALL=C.UTF-8 lexgrog "$page") || ! [[ $whatis =~ :\ \"[a-z-]+\ -\ .+\"$ ]]; then
    echo "FAIL: $page has no usable NAME line: $whatis"; failures=$((failures + 1))
  else
    echo "ok: $whatis"
  fi
done
exit $((failures > 0))

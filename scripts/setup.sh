#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need (only those missing).
set -euo pipefail
packages=(
  build-essential cmake pkg-config git clang-format-14
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libxcb1-dev libmpg123-dev libsdl2-dev
  libgtest-dev libgmock-dev lame
  fonts-paratype fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool x11-utils imagemagick strace openbox wmctrl
  dbus at-spi2-core python3-pyatspi orca
  desktop-file-utils appstream dpkg-dev file debootstrap poppler-utils
  lintian devscripts man-db
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

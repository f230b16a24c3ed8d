#!/usr/bin/env bash
# At a screen scale of 2 every window is twice as large in screen pixels, and its shape must still
# follow its picture pixel for pixel: the launcher (as far as it is on the screen) and the menu are
# compared with the masks their pictures give, doubled. The screen's background is a colour none of
# the pictures uses, so whatever of it shows through a window is outside the window's shape.
# Usage: scale_two.sh <path of the tiravel executable>
set -u
exe=${1:?usage: scale_two.sh <tiravel executable>}
export E2E_SCREEN=2560x2048x24
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
e2e_require convert display

assets=$(dirname "$exe")/bin
backdrop='#00ff01'
convert -size 8x8 "xc:$backdrop" "$E2E_TMP/backdrop.png"
display -window root "$E2E_TMP/backdrop.png"
export QT_SCALE_FACTOR=2

# The part "x y w h" of a window that lies on the screen, in the window's own pixels: "x y w h".
on_screen_part() {  # window geometry "x y w h"
  local -a g
  read -r -a g <<<"$1"
  local left=$((g[0] < 0 ? -g[0] : 0)) top=$((g[1] < 0 ? -g[1] : 0))
  echo "$left $top $((g[2] - left)) $((g[3] - top))"
}

# Compares the screen under a window with its picture's mask doubled; prints the differing pixels.
# A screen area "x y w h" that another window covers can be left out.
mask_difference() {  # window id, picture file[, covered area]
  local geometry part skin blank=()
  geometry=$(e2e_geometry "$1") || return 1
  part=$(on_screen_part "$geometry")
  local -a g p
  read -r -a g <<<"$geometry"
  read -r -a p <<<"$part"
  if [ -n "${3:-}" ]; then
    local -a c
    read -r -a c <<<"$3"
    local x0=$((c[0] - g[0] - p[0])) y0=$((c[1] - g[1] - p[1]))
    blank=(-fill black -draw "rectangle $x0,$y0 $((x0 + c[2] - 1)),$((y0 + c[3] - 1))")
  fi
  skin=$(convert "$2" -format '%[pixel:p{0,0}]' info:)
  convert "$2" -fill "$backdrop" -opaque "$skin" -fill white +opaque "$backdrop" \
    -fill black -opaque "$backdrop" -scale 200% \
    -crop "${p[2]}x${p[3]}+${p[0]}+${p[1]}" +repage "${blank[@]}" "$E2E_TMP/expected.png"
  e2e_snap "$E2E_TMP/screen.png" "$((g[0] + p[0])) $((g[1] + p[1])) ${p[2]} ${p[3]}"
  convert "$E2E_TMP/screen.png" -fill white +opaque "$backdrop" -fill black -opaque "$backdrop" \
    "${blank[@]}" "$E2E_TMP/actual.png"
  e2e_pixels_differ "$E2E_TMP/expected.png" "$E2E_TMP/actual.png"
}

# The windows and the launcher's button in screen pixels: twice the layout's.
launcher_at=$(e2e_scaled 2 "$E2E_LAUNCHER_AT")
splash_at="$(e2e_scaled 2 "$LAYOUT_SPLASH_AT") * *"
menu_at=$(e2e_scaled 2 "$E2E_MENU_AT")

e2e_start "$exe"
launcher=$(e2e_wait_window "$E2E_TITLE" "$launcher_at" 30)
if [ -n "$launcher" ]; then
  e2e_log "ok: the launcher stands at $(e2e_where "$launcher_at") screen pixels"
  e2e_wait_no_window "$E2E_TITLE" "$splash_at" 20
  differ=$(mask_difference "$launcher" "$assets/1b3_1.bmp")
  e2e_check "the launcher's shape is its picture's mask doubled ($differ pixels differ)" test "$differ" = 0

  e2e_click "$(e2e_scaled 2 "$E2E_LAUNCHER_BUTTON")"
  if menu=$(e2e_wait_window "$E2E_TITLE" "$menu_at" 10); then
    e2e_wait_shape_settled "$menu"
    # The launcher stays on top and covers the menu's top-left corner.
    differ=$(mask_difference "$menu" "$assets/1b3_3.bmp" "$(e2e_geometry "$launcher")")
    e2e_check "the menu's shape is its picture's mask doubled ($differ pixels differ)" test "$differ" = 0
  else
    e2e_fail "the launcher's button opens the menu at $(e2e_where "$menu_at")"
  fi
else
  e2e_fail "the launcher appears at $(e2e_where "$launcher_at") screen pixels"
fi
e2e_check "the program runs on" e2e_alive
e2e_finish

#!/usr/bin/env bash
# Every asset file missing, and some damaged, one at a time: the program shows its error boxes, then
# goes on (its splash fades into the launcher, the menu still opens) and never crashes or hangs.
# The program runs from a copy in a folder whose path holds a blank and Cyrillic letters, started
# from another working directory.
# Usage: bad_assets.sh <path of the tiravel executable>
set -u
exe=${1:?usage: bad_assets.sh <tiravel executable>}
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

home="$E2E_TMP/Мои программы"
mkdir -p "$home"
cp "$exe" "$home/tiravel"
cp -a "$(dirname "$exe")/bin" "$home/bin"
pristine="$E2E_TMP/pristine"
cp -a "$home/bin" "$pristine"

# Error boxes at start-up when the file is missing or damaged: each window's creation stops at its
# first failing load with one box. The close and minimise icons are loaded by four windows each.
declare -A startup_boxes=(
  ['Заставка.bmp']=1 ['1b3_1.bmp']=1 ['1b3_2.bmp']=1 ['1b3_3.bmp']=1
  ['Биоритмы.bmp']=1 ['т_и.bmp']=1 ['совм.bmp']=1 ['О_пр.bmp']=1 ['Настройки.bmp']=1 ['Выход.bmp']=1
  ['siAlo2.ico']=4 ['siAlo3.ico']=4
  ['Биоритмы_1.bmp']=1 ['закладка_1_1.bmp']=1 ['закладка_2_2.bmp']=1 ['закладка_3_2.bmp']=1
  ['закладка_1_2.bmp']=0 ['закладка_2_1.bmp']=0 ['закладка_3_1.bmp']=0
  ['batton_1.bmp']=1 ['batton_2.bmp']=0
  ['word.ico']=1 ['my icons.ico']=1 ['yin.ico']=1
  ['О программе.bmp']=1 ['Настр.bmp']=1 ['мелодия.bmp']=1
  ['имя.txt']=1 ['прогноз.txt']=0 ['ZaV_01.mp3']=1
)
# Files read only later, with the action that reads them: "menu item[,click point]" and the boxes
# that action brings.
declare -A later_action=(
  ['закладка_1_2.bmp']="$E2E_MENU_COMPAT"
  ['закладка_3_1.bmp']="$E2E_MENU_COMPAT"
  ['закладка_2_1.bmp']="$E2E_MENU_NAME"
  ['batton_2.bmp']="$E2E_MENU_BIO,$LAYOUT_BIORHYTHMS_TODAY_BUTTON_CENTRE"
  ['прогноз.txt']="$E2E_MENU_COMPAT,$LAYOUT_COMPATIBILITY_FENG_SHUI_BUTTON_CENTRE"
)

# Visible windows of the program once start-up is over: the splash has faded out and another of
# its windows (the launcher) shows.
startup_done() {
  local pid=$1 id geometry shown=0
  for id in $(e2e_windows "$E2E_TITLE" "$pid"); do
    geometry=$(e2e_geometry "$id") || continue
    e2e_geometry_matches "$geometry" "$E2E_SPLASH_AT" && return 1
    shown=1
  done
  ((shown))
}

# Answers the error boxes of the running program until start-up is over; sets BOXES.
answer_startup_boxes() {
  local pid=$1 box deadline=$((SECONDS + 60))
  BOXES=0
  while ((SECONDS < deadline)) && e2e_alive "$pid"; do
    if box=$(e2e_find "$E2E_ERROR_TITLE" '* * * *' "$pid"); then
      e2e_key_to "$box" Return
      BOXES=$((BOXES + 1))
      e2e_wait_no_window_id "$box" 10
    elif startup_done "$pid"; then
      return 0
    else
      sleep 0.1
    fi
  done
  return 1
}

# Answers boxes that turn up within $2 seconds of each other; sets BOXES.
answer_boxes() {
  local pid=$1 settle=$2 box deadline
  BOXES=0
  while :; do
    deadline=$((SECONDS + settle))
    box=''
    while ((SECONDS <= deadline)); do
      box=$(e2e_find "$E2E_ERROR_TITLE" '* * * *' "$pid") && break
      box=''
      sleep 0.1
    done
    [ -n "$box" ] || return 0
    e2e_key_to "$box" Return
    BOXES=$((BOXES + 1))
    e2e_wait_no_window_id "$box" 10
    ((BOXES < 20)) || return 0
  done
}

# One start with the asset folder as it is now. $1 describes the case, $2 the boxes expected at
# start-up ("" for any number), $3 the later action and $4 the boxes it brings.
run_case() {
  local what=$1 expected=$2 action=${3:-} expected_later=${4:-1} pid item point menu
  e2e_start env --chdir=/ "$home/tiravel"  # env replaces itself with the program: same id
  pid=$E2E_PID
  if ! answer_startup_boxes "$pid"; then
    e2e_fail "$what: start-up goes on to the launcher after $BOXES box(es) (alive: $(e2e_alive "$pid" && echo yes || echo no))"
    e2e_stop "$pid"
    return
  fi
  local total=$BOXES
  e2e_check "$what: start-up shows $expected box(es) (saw $total) and reaches the launcher" \
    test -z "$expected" -o "$total" = "$expected"

  # The launcher at its place: its button still opens the menu.
  if e2e_find "$E2E_TITLE" "$E2E_LAUNCHER_AT" "$pid" >/dev/null; then
    e2e_click "$E2E_LAUNCHER_BUTTON"
    if menu=$(e2e_wait_window "$E2E_TITLE" "$LAYOUT_MENU_AT * *" 10 "$pid"); then
      if [ -n "$action" ]; then
        e2e_wait_shape_settled "$menu"  # the menu grows from its centre
        IFS=',' read -r item point <<<"$action"
        e2e_click "$item"
        answer_boxes "$pid" 2
        total=$BOXES
        if [ -n "$point" ]; then
          e2e_click "$point"
          answer_boxes "$pid" 2
          total=$((total + BOXES))
        fi
        e2e_check "$what: the action that reads it shows $expected_later box(es) (saw $total)" \
          test "$total" = "$expected_later"
      fi
    else
      e2e_fail "$what: the launcher's button still opens the menu"
    fi
  fi
  e2e_check "$what: the program is still running" e2e_alive "$pid"
  e2e_stop "$pid"
}

restore() { cp -a "$pristine/$1" "$home/bin/$1"; }

# Every file of the asset folder must have its case.
for path in "$pristine"/*; do
  [ -f "$path" ] || continue
  name=${path##*/}
  [ -n "${startup_boxes[$name]+set}" ] || e2e_fail "no expectation for the asset file \"$name\""
done

mapfile -t names < <(printf '%s\n' "${!startup_boxes[@]}" | sort)
for name in "${names[@]}"; do
  [ -f "$pristine/$name" ] || { e2e_fail "the asset folder lacks \"$name\""; continue; }
  rm -f "$home/bin/$name"
  run_case "\"$name\" missing" "${startup_boxes[$name]}" "${later_action[$name]:-}"
  restore "$name"
done

# Damaged content: not a bitmap, not an icon, not a melody.
for name in 'Заставка.bmp' '1b3_1.bmp' 'Биоритмы_1.bmp' 'siAlo2.ico' 'word.ico' 'закладка_2_1.bmp' 'ZaV_01.mp3'; do
  printf 'this is not what the name says %.0s' $(seq 200) >"$home/bin/$name"
  run_case "\"$name\" damaged" "${startup_boxes[$name]}" "${later_action[$name]:-}"
  restore "$name"
done

# Files that are no regular files: a FIFO nobody writes to (an open would wait for ever) and a link
# to /dev/zero (a read would never end). Each gets the box of a file that cannot be read, at once.
for name in 'Заставка.bmp' 'siAlo3.ico' 'Биоритмы_1.bmp' 'закладка_2_1.bmp' 'имя.txt' 'прогноз.txt' 'ZaV_01.mp3'; do
  rm -f "$home/bin/$name"
  mkfifo "$home/bin/$name"
  run_case "\"$name\" a FIFO" "${startup_boxes[$name]}" "${later_action[$name]:-}"
  rm -f "$home/bin/$name"
  ln -s /dev/zero "$home/bin/$name"
  run_case "\"$name\" a link to /dev/zero" "${startup_boxes[$name]}" "${later_action[$name]:-}"
  rm -f "$home/bin/$name"
  restore "$name"
done

# A dictionary that repeats a name stops loading there with one box.
{ cat "$pristine/имя.txt"; printf '\r\n'; head -n 1 "$pristine/имя.txt"; } >"$home/bin/имя.txt"
run_case "a name repeated in \"имя.txt\"" 1
restore 'имя.txt'

# No asset folder at all: one box for the first load of each of the six windows.
mv "$home/bin" "$home/bin.away"
run_case "the asset folder missing" 6
mv "$home/bin.away" "$home/bin"

e2e_finish

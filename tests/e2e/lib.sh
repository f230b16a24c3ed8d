# Helpers of the end-to-end scripts, sourced by each of them: a private X server, the program
# started with a private runtime folder, windows found by title and place, clicks, and the
# clean-up of everything a script started.
#
# shellcheck disable=SC2034  # the constants serve the scripts that source this file

# The screen points of the program's windows and controls (LAYOUT_*, see tests/e2e/LayoutPoints.cpp),
# written by the build from src/platform/Layout.h: the file TIRAVEL_LAYOUT_SH names (the tests set
# it), else tests/e2e/layout.sh in the build folder of the executable the script is given.
if [ -z "${TIRAVEL_LAYOUT_SH:-}" ] && [ -n "${1:-}" ]; then
  TIRAVEL_LAYOUT_SH=$(dirname "$1")/tests/e2e/layout.sh
fi
if [ ! -f "${TIRAVEL_LAYOUT_SH:-}" ]; then
  echo "no screen points of the layout at \"${TIRAVEL_LAYOUT_SH:-}\": build the layout_sh target" >&2
  exit 1
fi
export TIRAVEL_LAYOUT_SH  # for the shells a script starts that source this file again
# shellcheck source=/dev/null
source "$TIRAVEL_LAYOUT_SH"

# Windows as they stand after start-up (the launcher not dragged): "x y width height" patterns.
E2E_TITLE=$'Тиравель'        # splash, launcher, menu and workspace
E2E_ERROR_TITLE='tiravel'    # error boxes and messages carry the application title
E2E_SPLASH_AT="$LAYOUT_SPLASH_AT * *"
E2E_LAUNCHER_AT="$LAYOUT_LAUNCHER_AT $LAYOUT_LAUNCHER_SIZE"
E2E_MENU_AT="$LAYOUT_MENU_AT $LAYOUT_MENU_SIZE"
E2E_WORKSPACE_AT="$LAYOUT_WORKSPACE_AT $LAYOUT_WORKSPACE_SIZE"
E2E_ABOUT_AT="$LAYOUT_ABOUT_AT * *"
E2E_SETTINGS_AT="$LAYOUT_SETTINGS_AT * *"

# Centres of the clickable pictures and fields.
E2E_LAUNCHER_BUTTON=$LAYOUT_LAUNCHER_BUTTON_CENTRE
E2E_MENU_COMPAT=$LAYOUT_MENU_COMPATIBILITY_CENTRE
E2E_MENU_NAME=$LAYOUT_MENU_NAME_MEANING_CENTRE
E2E_MENU_BIO=$LAYOUT_MENU_BIORHYTHMS_CENTRE
E2E_MENU_ABOUT=$LAYOUT_MENU_ABOUT_CENTRE
E2E_MENU_SETTINGS=$LAYOUT_MENU_SETTINGS_CENTRE
E2E_MENU_EXIT=$LAYOUT_MENU_EXIT_CENTRE
E2E_WS_CLOSE=$LAYOUT_PAGE_CLOSE_CENTRE
E2E_WS_FIRST_NAME=$LAYOUT_NAME_MEANING_FIRST_NAME_CENTRE
E2E_WS_FULL_TEXT=$LAYOUT_NAME_MEANING_FULL_TEXT_BUTTON_CENTRE
E2E_WS_TAB1=$LAYOUT_WORKSPACE_TAB_BIORHYTHMS_CENTRE
E2E_WS_TAB2=$LAYOUT_WORKSPACE_TAB_NAME_MEANING_CENTRE
E2E_WS_TAB3=$LAYOUT_WORKSPACE_TAB_COMPATIBILITY_CENTRE
E2E_ABOUT_CLOSE=$LAYOUT_ABOUT_CLOSE_CENTRE
E2E_SETTINGS_CLOSE=$LAYOUT_SETTINGS_CLOSE_CENTRE
E2E_SETTINGS_MELODY=$LAYOUT_SETTINGS_MELODY_CENTRE    # pick another melody

# Numbers ("x y", "x y w h") multiplied by a screen scale.
e2e_scaled() {  # scale, numbers
  local -a scaled=()
  local number
  for number in $2; do scaled+=("$(($1 * number))"); done
  echo "${scaled[*]}"
}

# "x y [w h]" as the logs say it: "(x, y)", or "(x, y), w x h".
e2e_where() {
  local -a numbers
  read -r -a numbers <<<"$1"
  if [ ${#numbers[@]} -ge 4 ]; then
    echo "(${numbers[0]}, ${numbers[1]}), ${numbers[2]} x ${numbers[3]}"
  else
    echo "(${numbers[0]}, ${numbers[1]})"
  fi
}

E2E_PIDS=()
E2E_FAILURES=0

e2e_log() { printf '[%s] %s\n' "$(date +%T)" "$*"; }

# A failed check is reported and counted; the script goes on and fails at the end.
e2e_fail() {
  E2E_FAILURES=$((E2E_FAILURES + 1))
  printf '[%s] FAIL: %s\n' "$(date +%T)" "$*"
}

e2e_check() {  # description, command...
  local what=$1
  shift
  if "$@" >/dev/null; then e2e_log "ok: $what"; else e2e_fail "$what"; fi
}

# Exit 77 (skipped) when a tool is missing.
e2e_require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
  done
}

# Runs the calling script again inside an X server of its own; returns only inside it.
# Also makes the private work folder, runtime folder and environment of the program.
e2e_setup() {
  e2e_require xvfb-run xauth Xvfb xdotool xwininfo import compare identify
  if [ -z "${E2E_IN_XVFB:-}" ]; then
    export E2E_IN_XVFB=1
    # A random first display number keeps parallel runs of other suites from racing for :99.
    # Without -noreset the server resets whenever its last client leaves (between two starts of
    # the program) and refuses connections meanwhile.
    exec xvfb-run -a -n $((100 + RANDOM % 800)) -e /dev/stderr \
      -s "-screen 0 ${E2E_SCREEN:-1280x1024x24} -noreset" bash "$0" "$@"
  fi
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tiravel-e2e.XXXXXX")
  mkdir -m 700 "$E2E_TMP/runtime"
  export XDG_RUNTIME_DIR=$E2E_TMP/runtime
  export SDL_AUDIODRIVER=dummy
  export LC_ALL=C.UTF-8
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY
  # Cyrillic letters in the keymap (second group): xdotool then types them by switching the group,
  # which the program sees in order with the keys. Without them it remaps a spare key for every
  # letter, and a busy program may read a key after the mapping has moved on.
  if command -v setxkbmap >/dev/null 2>&1; then setxkbmap -layout us,ru; fi
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM
}

# Ends every process this script started (by its id), then removes the work folder.
e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do e2e_stop "$pid"; done
  if [ -n "${E2E_KEEP:-}" ]; then echo "work folder kept: $E2E_TMP"; else rm -rf "$E2E_TMP"; fi
}

# Starts a command in the background with its output in $E2E_TMP/program.log; E2E_PID is its id.
e2e_start() {
  "$@" >>"$E2E_TMP/program.log" 2>&1 &
  E2E_PID=$!
  E2E_PIDS+=("$E2E_PID")
}

e2e_alive() { kill -0 "${1:-$E2E_PID}" 2>/dev/null; }

# Stops a started process by its id and reaps it, with SIGKILL: nothing is left to wait for.
e2e_stop() {
  local pid=${1:-$E2E_PID}
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

# Waits (up to $2 seconds) for a started process to end and sets E2E_EXIT_CODE; returns 1 when it
# runs on. Not to be called in a subshell: only this shell can collect its child's exit code.
e2e_wait_exit() {
  local pid=$1 deadline=$((SECONDS + ${2:-20}))
  while kill -0 "$pid" 2>/dev/null; do
    ((SECONDS >= deadline)) && return 1
    sleep 0.1
  done
  wait "$pid"
  E2E_EXIT_CODE=$?
}

# Mapped windows whose title is exactly $1; with $2, only those of that process.
e2e_windows() {
  if [ -n "${2:-}" ]; then
    xdotool search --all --onlyvisible --pid "$2" --name "^$1\$" 2>/dev/null
  else
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null
  fi
  return 0
}

# "x y width height" of a window on the screen.
e2e_geometry() {
  local out X Y WIDTH HEIGHT
  out=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || return 1
  X=$(sed -n 's/^X=//p' <<<"$out")
  Y=$(sed -n 's/^Y=//p' <<<"$out")
  WIDTH=$(sed -n 's/^WIDTH=//p' <<<"$out")
  HEIGHT=$(sed -n 's/^HEIGHT=//p' <<<"$out")
  [ -n "$X" ] && echo "$X $Y $WIDTH $HEIGHT"
}

# Whether "x y w h" matches a pattern of four numbers or "*".
e2e_geometry_matches() {
  local -a have want
  read -r -a have <<<"$1"
  read -r -a want <<<"$2"
  local i
  for i in 0 1 2 3; do
    [ "${want[$i]}" = '*' ] || [ "${want[$i]}" = "${have[$i]}" ] || return 1
  done
}

# Prints the id of a mapped window with title $1 whose geometry matches $2 ("*" for anything),
# of the process $3 when given. The program's task-bar entry (a 1 x 1 window that shows nothing,
# titled like the error boxes) is never meant.
e2e_find() {
  local id geometry
  for id in $(e2e_windows "$1" "${3:-}"); do
    geometry=$(e2e_geometry "$id") || continue
    e2e_geometry_matches "$geometry" '* * 1 1' && continue
    if e2e_geometry_matches "$geometry" "${2:-* * * *}"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# Waits up to $3 seconds (default 20) for such a window (of the process $4 when given); prints its id.
e2e_wait_window() {
  local deadline=$((SECONDS + ${3:-20}))
  while :; do
    e2e_find "$1" "$2" "${4:-}" && return 0
    ((SECONDS >= deadline)) && return 1
    sleep 0.1
  done
}

# Waits up to $3 seconds (default 20) until no such window is mapped.
e2e_wait_no_window() {
  local deadline=$((SECONDS + ${3:-20}))
  while e2e_find "$1" "$2" >/dev/null; do
    ((SECONDS >= deadline)) && return 1
    sleep 0.1
  done
}

# xwininfo about one window. Without an id it would wait for a click on a window: refused here.
e2e_xwininfo() {
  [ -n "$1" ] || return 1
  timeout 10 xwininfo -id "$@" 2>/dev/null
}

# The bounding box of a window's shape, "x y w h" in the window (the whole window when unshaped).
e2e_shape_extents() {
  e2e_xwininfo "$1" -shape |
    sed -n 's/^ *Window shape extents: *\([0-9]*\)x\([0-9]*\)+\(-\{0,1\}[0-9]*\)+\(-\{0,1\}[0-9]*\).*/\3 \4 \1 \2/p'
}

# A window is shaped when its shape's bounding box is smaller than the window itself.
e2e_is_shaped() {
  local -a shape geometry
  read -r -a shape <<<"$(e2e_shape_extents "$1")"
  read -r -a geometry <<<"$(e2e_geometry "$1")"
  [ ${#shape[@]} -eq 4 ] && [ ${#geometry[@]} -eq 4 ] || return 1
  ((shape[2] * shape[3] < geometry[2] * geometry[3]))
}

# Waits until the shape of a window stops changing (the menu grows from its centre when it opens).
e2e_wait_shape_settled() {
  local previous='' current deadline=$((SECONDS + ${2:-10}))
  while ((SECONDS < deadline)); do
    current=$(e2e_shape_extents "$1")
    [ -n "$current" ] && [ "$current" = "$previous" ] && return 0
    previous=$current
    sleep 0.3
  done
  return 1
}

e2e_click() {  # "x y"
  local -a at
  read -r -a at <<<"$1"
  # No --sync: it waits for a motion that never comes when the pointer already stands there.
  xdotool mousemove "${at[0]}" "${at[1]}" click 1
}

# Gives a window the keyboard focus (there is no window manager to do it) and presses keys.
e2e_key_to() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  xdotool key "$@"
}

# Dismisses boxes titled $1 with Enter, one after the other, for as long as a new one turns up
# within $2 seconds (default 3); at most $3 of them (default 20). Prints how many there were.
e2e_dismiss_boxes() {
  local title=$1 settle=${2:-3} limit=${3:-20} count=0 box deadline
  while ((count < limit)); do
    deadline=$((SECONDS + settle))
    box=''
    while ((SECONDS <= deadline)); do
      box=$(e2e_find "$title") && break
      box=''
      sleep 0.1
    done
    [ -n "$box" ] || break
    e2e_key_to "$box" Return
    count=$((count + 1))
    e2e_wait_no_window_id "$box" 10
  done
  echo "$count"
}

# Waits until the window with this id is no longer mapped (or has gone).
e2e_wait_no_window_id() {
  local deadline=$((SECONDS + ${2:-10}))
  while e2e_xwininfo "$1" | grep -q 'Map State: IsViewable'; do
    ((SECONDS >= deadline)) && return 1
    sleep 0.1
  done
}

# True when window $1 is stacked above window $2 in the window manager's own list (bottom to top).
e2e_stacked_above() {
  local list id a b i=0 pa=-1 pb=-1
  list=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  a=$(printf '0x%x' "$1") b=$(printf '0x%x' "$2")
  for id in $list; do
    [ "$((id))" = "$((a))" ] && pa=$i
    [ "$((id))" = "$((b))" ] && pb=$i
    i=$((i + 1))
  done
  [ "$pa" -ge 0 ] && [ "$pb" -ge 0 ] && [ "$pa" -gt "$pb" ]
}

# Waits up to $3 seconds (default 10) until window $1 is stacked above window $2.
e2e_wait_stacked_above() {
  local deadline=$((SECONDS + ${3:-10}))
  until e2e_stacked_above "$1" "$2"; do
    ((SECONDS >= deadline)) && return 1
    sleep 0.1
  done
}

# Saves a picture of a screen area "x y w h" (PNG, ImageMagick's import).
e2e_snap() {
  local -a area
  read -r -a area <<<"$2"
  import -window root -crop "${area[2]}x${area[3]}+${area[0]}+${area[1]}" +repage "$1"
}

# Number of differing pixels between two pictures of the same size.
e2e_pixels_differ() {
  compare -metric AE "$1" "$2" null: 2>&1 | sed 's/[^0-9].*//'
}

# Waits up to $3 seconds until the screen area $2 differs from the picture $1 in more than 50 pixels.
e2e_wait_area_changes() {
  local deadline=$((SECONDS + ${3:-5})) now="$1.now.png"
  while :; do
    e2e_snap "$now" "$2"
    (($(e2e_pixels_differ "$1" "$now") > 50)) && return 0
    ((SECONDS >= deadline)) && return 1
    sleep 0.2
  done
}

# Waits up to $2 seconds until the screen area $1 stops changing (a blinking text cursor aside).
e2e_wait_area_settled() {
  local deadline=$((SECONDS + ${2:-5})) a="$E2E_TMP/settle-a.png" b="$E2E_TMP/settle-b.png"
  e2e_snap "$a" "$1"
  while :; do
    sleep 0.3
    e2e_snap "$b" "$1"
    (($(e2e_pixels_differ "$a" "$b") <= 50)) && return 0
    ((SECONDS >= deadline)) && return 1
    mv "$b" "$a"
  done
}

# Puts the keyboard focus into the field at a point of a window: the window gets the X focus
# (there is no window manager to give it), a click puts the cursor into the field.
e2e_focus_field() {  # window, "x y"
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  e2e_click "$2"
}

# The walk from the splash to the workspace and back used by several scripts: waits for the
# splash, then the launcher; opens the menu. Leaves E2E_LAUNCHER and E2E_MENU set.
e2e_wait_started() {
  local splash
  if splash=$(e2e_wait_window "$E2E_TITLE" "$E2E_SPLASH_AT" 30); then
    E2E_SPLASH=$splash
  else
    E2E_SPLASH=''
    return 1
  fi
  E2E_LAUNCHER=$(e2e_wait_window "$E2E_TITLE" "$E2E_LAUNCHER_AT" 20) || return 1
  e2e_wait_no_window "$E2E_TITLE" "$E2E_SPLASH_AT" 20
}

# Once the menu's window is known (from an earlier opening), its X shape is sampled for a second
# while it opens: E2E_MENU_STEPS is the number of different shapes seen one after the other.
e2e_open_menu() {
  local known=${E2E_MENU:-} shapes='' i
  e2e_click "$E2E_LAUNCHER_BUTTON"
  E2E_MENU_STEPS=''
  if [ -n "$known" ]; then
    for i in $(seq 80); do
      shapes+="$(e2e_shape_extents "$known")"$'\n'
      sleep 0.01
    done
    E2E_MENU_STEPS=$(printf '%s' "$shapes" | grep -v '^$' | uniq | wc -l)
  fi
  E2E_MENU=$(e2e_wait_window "$E2E_TITLE" "$E2E_MENU_AT" 10) || return 1
  e2e_wait_shape_settled "$E2E_MENU"
}

# Ends the script with the number of failed checks.
e2e_finish() {
  if ((E2E_FAILURES)); then
    echo "---- program output ----"
    cat "$E2E_TMP/program.log" 2>/dev/null
    echo "$E2E_FAILURES check(s) failed"
    exit 1
  fi
  echo "all checks passed"
  exit 0
}

# Clicks a menu item (the menu must be open) and waits for the window it opens; prints its id.
e2e_menu_opens() {  # item point, title, geometry
  e2e_click "$1"
  e2e_wait_window "$2" "$3" 15
}

# Closes a window by its close picture; the launcher must come back in its place.
e2e_close_back_to_launcher() {  # close point, window id
  e2e_click "$1"
  e2e_wait_no_window_id "$2" 10 && e2e_wait_window "$E2E_TITLE" "$E2E_LAUNCHER_AT" 10 >/dev/null
}

# The user's walk through every window, checking each on the way; ends with Exit and OK.
# $1: the id of the started process (the program itself, or a tracer that runs it).
e2e_walk() {
  local pid=$1 workspace about settings box
  e2e_check "the splash shows at $(e2e_where "$LAYOUT_SPLASH_AT"), then the launcher at $(e2e_where "$E2E_LAUNCHER_AT")" \
    e2e_wait_started
  [ -n "$E2E_SPLASH" ] || return 1
  [ -n "${E2E_LAUNCHER:-}" ] || return 1
  e2e_check "the launcher is shaped by its picture" e2e_is_shaped "$E2E_LAUNCHER"

  e2e_check "its button opens the menu at $(e2e_where "$E2E_MENU_AT")" e2e_open_menu
  e2e_check "the menu is shaped" e2e_is_shaped "$E2E_MENU"

  if workspace=$(e2e_menu_opens "$E2E_MENU_BIO" "$E2E_TITLE" "$E2E_WORKSPACE_AT"); then
    e2e_log "ok: the biorhythm item opens the workspace at $(e2e_where "$E2E_WORKSPACE_AT")"
    e2e_check "the launcher is hidden meanwhile" e2e_wait_no_window "$E2E_TITLE" "$E2E_LAUNCHER_AT" 5
    e2e_check "the menu is hidden meanwhile" e2e_wait_no_window "$E2E_TITLE" "$E2E_MENU_AT" 5
    e2e_check "the workspace is shaped" e2e_is_shaped "$workspace"
    e2e_check "the workspace's close picture hides it and brings the launcher back" \
      e2e_close_back_to_launcher "$E2E_WS_CLOSE" "$workspace"
  else
    e2e_fail "the biorhythm item opens the workspace at $(e2e_where "$E2E_WORKSPACE_AT")"
  fi

  e2e_check "the menu opens again" e2e_open_menu
  e2e_check "it grows from its centre in visible steps (${E2E_MENU_STEPS:-no} shapes seen)" \
    test "${E2E_MENU_STEPS:-0}" -ge 6
  if workspace=$(e2e_menu_opens "$E2E_MENU_NAME" "$E2E_TITLE" "$E2E_WORKSPACE_AT"); then
    e2e_log "ok: the name item opens the workspace"
    local field meaning
    field=$LAYOUT_NAME_MEANING_FIRST_NAME_BOX
    meaning="$LAYOUT_NAME_MEANING_MEANING_FIRST_LINE_AT 500 24"
    e2e_focus_field "$workspace" "$E2E_WS_FIRST_NAME"
    e2e_wait_area_settled "$LAYOUT_WORKSPACE_PAGE_BOX"
    e2e_snap "$E2E_TMP/first-name.png" "$field"
    e2e_snap "$E2E_TMP/meaning.png" "$meaning"
    xdotool type --delay 60 'анна'  # the look-up ignores case; no Shift, which xdotool may lose
    e2e_check "a first name typed with the keyboard shows in the field" \
      e2e_wait_area_changes "$E2E_TMP/first-name.png" "$field"
    e2e_check "its short meaning shows beside it" e2e_wait_area_changes "$E2E_TMP/meaning.png" "$meaning"
    e2e_check "the program runs on after the typing" e2e_alive "$pid"
    e2e_click "$E2E_WS_TAB3"
    e2e_click "$E2E_WS_TAB1"
    e2e_check "the tabs switch pages without trouble" e2e_alive "$pid"
    e2e_check "the close picture brings the launcher back" \
      e2e_close_back_to_launcher "$E2E_WS_CLOSE" "$workspace"
  else
    e2e_fail "the name item opens the workspace"
  fi

  e2e_check "the menu opens again" e2e_open_menu
  if about=$(e2e_menu_opens "$E2E_MENU_ABOUT" Form5 "$E2E_ABOUT_AT"); then
    e2e_log "ok: the about item opens the about window at $(e2e_where "$LAYOUT_ABOUT_AT")"
    e2e_check "the about window is shaped" e2e_is_shaped "$about"
    e2e_check "its close picture brings the launcher back" e2e_close_back_to_launcher "$E2E_ABOUT_CLOSE" "$about"
  else
    e2e_fail "the about item opens the about window at $(e2e_where "$LAYOUT_ABOUT_AT")"
  fi

  e2e_check "the menu opens again" e2e_open_menu
  if settings=$(e2e_menu_opens "$E2E_MENU_SETTINGS" Form6 "$E2E_SETTINGS_AT"); then
    e2e_log "ok: the settings item opens the settings window at $(e2e_where "$LAYOUT_SETTINGS_AT")"
    e2e_check "the settings window is shaped" e2e_is_shaped "$settings"
    # A script may do more while the settings window is open.
    if declare -F e2e_walk_in_settings >/dev/null; then e2e_walk_in_settings "$settings" "$pid"; fi
    e2e_check "its close picture brings the launcher back" \
      e2e_close_back_to_launcher "$E2E_SETTINGS_CLOSE" "$settings"
  else
    e2e_fail "the settings item opens the settings window at $(e2e_where "$LAYOUT_SETTINGS_AT")"
  fi

  e2e_check "the menu opens again" e2e_open_menu
  if box=$(e2e_menu_opens "$E2E_MENU_EXIT" Warning '* * * *'); then
    e2e_log "ok: the exit item asks the exit question"
    e2e_key_to "$box" Return
    if e2e_wait_exit "$pid" 20; then
      e2e_check "OK ends the program with exit code 0 (got $E2E_EXIT_CODE)" test "$E2E_EXIT_CODE" = 0
    else
      e2e_fail "OK ends the program (it still runs)"
    fi
  else
    e2e_fail "the exit item asks the exit question"
  fi
}

# Starts the program under strace: the file-system calls of every thread, one log per thread in
# $2 (a folder). E2E_PID is the tracer, whose exit code is the program's; E2E_PROGRAM_PID the program.
e2e_start_traced() {
  local exe=$1 folder=$2 i
  mkdir -p "$folder"
  # LeakSanitizer cannot work under ptrace: in a sanitizer build the traced run checks no leaks.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    e2e_start strace -f -ff -qq -s 4096 -e trace=%file -o "$folder/trace" "$exe"
  E2E_PROGRAM_PID=''
  for i in $(seq 100); do
    E2E_PROGRAM_PID=$(pgrep -P "$E2E_PID" | head -n 1) && [ -n "$E2E_PROGRAM_PID" ] && break
    sleep 0.1
  done
  # Killing the tracer would let the program run on untraced: it is ended by its own id too.
  [ -n "$E2E_PROGRAM_PID" ] && E2E_PIDS=("$E2E_PROGRAM_PID" "${E2E_PIDS[@]}")
  [ -n "$E2E_PROGRAM_PID" ]
}

# The calls of all logs in $1, one a line, with strace's octal escapes turned back into bytes
# (so that Cyrillic names read as they are).
e2e_trace_text() {
  cat "$1"/trace.* | perl -pe 's/\\([0-7]{3})/chr(oct($1))/ge'
}

# Calls of the trace that changed the file system and succeeded: opens for writing, creating or
# truncating, and every successful make, remove, rename, link or change of attributes.
e2e_trace_writes() {
  e2e_trace_text "$1" | grep -aE \
    -e '^(open|openat|openat2)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND)' \
    -e '^(creat|mkdir|mkdirat|mknod|mknodat|rmdir|unlink|unlinkat|rename|renameat|renameat2)\(' \
    -e '^(link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|chown|lchown|fchownat|utimes|utimensat|futimesat)\(' |
    grep -avE '\) += -1 '
}

# A session bus of the script's own, around everything it starts: runs the calling script again
# under dbus-run-session (returns only inside it). Skips (77) without dbus or at-spi2-core.
e2e_session_bus() {
  E2E_ATSPI_LAUNCHER=$(sed -n 's/^Exec=//p' /usr/share/dbus-1/services/org.a11y.Bus.service 2>/dev/null)
  [ -x "${E2E_ATSPI_LAUNCHER:-}" ] || { echo "SKIP: at-spi2-core (at-spi-bus-launcher) is not installed"; exit 77; }
  if ! command -v dbus-run-session >/dev/null || ! command -v dbus-send >/dev/null; then
    echo "SKIP: dbus (dbus-run-session, dbus-send) is not installed"
    exit 77
  fi
  if [ -z "${E2E_IN_SESSION_BUS:-}" ]; then
    export E2E_IN_SESSION_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
  fi
}

# The AT-SPI bus, started here rather than on demand so that it is ended by its id: with SIGTERM,
# on which the launcher ends the bus it runs (SIGKILL would leave that bus behind). Its settings
# stay in memory, off the home folder. Call after e2e_setup.
e2e_start_atspi_bus() {
  GSETTINGS_BACKEND=memory e2e_start "$E2E_ATSPI_LAUNCHER" --launch-immediately
  E2E_ATSPI_PID=$E2E_PID
  trap e2e_stop_atspi_bus EXIT
  local _
  for _ in $(seq 100); do e2e_atspi_bus_ready && break; sleep 0.1; done
  e2e_check "the AT-SPI bus runs" e2e_atspi_bus_ready
}

e2e_atspi_bus_ready() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

# shellcheck disable=SC2317  # called through the EXIT trap
e2e_stop_atspi_bus() {
  kill -TERM "$E2E_ATSPI_PID" 2>/dev/null && wait "$E2E_ATSPI_PID" 2>/dev/null
  e2e_cleanup
}

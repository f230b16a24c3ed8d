#!/usr/bin/env bash
# Idle cost and peak memory of the program beside a bare Qt window, on a private Xvfb server with
# SDL_AUDIODRIVER=dummy (audio consumed in real time). Three runs of the program:
#   launcher only: waits for the splash to end and the launcher to stand, then takes the peak
#            memory (no other window has been opened) and samples its CPU time and wake-ups
#            (context switches of all its threads) over SECONDS;
#   idle:    clicks the launcher's button and the menu's biorhythm item, waits for the workspace,
#            then samples its CPU time over SECONDS with the clock ticking and the melody looping;
#   every window: then opens the name page and shows the full text about a first name, opens the
#            compatibility page, closes the workspace, opens the about and the settings windows in
#            turn through the menu, and takes the peak memory;
# and bench_bare_qt: waits for its window, then samples the same way.
# Prints CPU in percent of one core (the threads' CPU time from /proc/PID/task/*/schedstat, in
# nanoseconds, over the wall time; the coarser utime + stime ticks beside it), each thread's share,
# and peak and current memory (VmHWM, VmRSS).
# Goals: with the launcher only, CPU at most 0.3% of one core and at most 30 wake-ups a second;
# with the workspace's clock page and the melody, at most 0.6%; peak memory at most 1.3x the bare
# program with the launcher only, at most 1.6x with every window opened and a full text shown.
# Never fails on them.
#   bench/idle/idle.sh BUILD_DIR [SECONDS]     (default 60)
set -u
build=$(cd "${1:?usage: idle.sh BUILD_DIR [SECONDS]}" && pwd)
seconds=${2:-60}
tiravel=$build/tiravel
bare=$build/bench/startup/bench_bare_qt
for file in "$tiravel" "$bare"; do
  [ -x "$file" ] || { echo "missing $file (build the tiravel and bench_bare_qt targets)"; exit 0; }
done
# Where the program puts its windows and controls (LAYOUT_*), written by the build from the layout header.
layout=$build/tests/e2e/layout.sh
[ -f "$layout" ] || { echo "missing $layout (build the layout_sh target, with the tests)"; exit 0; }
# shellcheck source=/dev/null
source "$layout"
for tool in xvfb-run Xvfb xauth xdotool xwininfo; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: nothing measured"; exit 0; }
done

if [ -z "${BENCH_IN_XVFB:-}" ]; then
  export BENCH_IN_XVFB=1
  exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" bash "$0" "$build" "$seconds"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tiravel-idle.XXXXXX")
pids=()
# The programs are ended with SIGKILL once sampled: their figures are taken, and nothing they
# would do on a gentler way out is of interest.
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
export SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY
ticks=$(getconf CLK_TCK)

start() {  # executable; sets pid
  local runtime
  runtime=$(mktemp -d "$work/runtime.XXXXXX")
  chmod 700 "$runtime"
  (cd "$work" && XDG_RUNTIME_DIR=$runtime exec "$1") >>"$work/program.log" 2>&1 &
  pid=$!
  pids+=("$pid")
}

# Mapped windows of the process with the title, as "id width height x y" lines.
windows() {  # pid, title
  local id out
  for id in $(xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null); do
    out=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || continue
    echo "$id $(sed -n 's/^WIDTH=//p' <<<"$out") $(sed -n 's/^HEIGHT=//p' <<<"$out")" \
      "$(sed -n 's/^X=//p' <<<"$out") $(sed -n 's/^Y=//p' <<<"$out")"
  done
  return 0
}

# Waits up to $4 seconds until a window of that size is mapped (or, with "absent", is not).
wait_size() {  # pid, title, "width height", seconds, [absent]
  local deadline=$((SECONDS + $4)) found
  while ((SECONDS < deadline)); do
    found=$(windows "$1" "$2" | awk -v size="$3" '$2 " " $3 == size { print $1; exit }')
    if [ -z "${5:-}" ]; then [ -n "$found" ] && { echo "$found"; return 0; }; else [ -z "$found" ] && return 0; fi
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

click() {  # "x y"
  local x y
  read -r x y <<<"$1"
  xdotool mousemove --sync "$x" "$y" click 1
}

# A control's centre within its window: its screen point less the window's top-left corner.
within() {  # "x y" of the control, "x y" of the window
  local x y wx wy
  read -r x y <<<"$1"
  read -r wx wy <<<"$2"
  echo "$((x - wx)) $((y - wy))"
}

# CPU time of a thread in nanoseconds from its schedstat (time on a CPU, kernel time included),
# or, where the kernel keeps no schedstat, utime + stime in clock ticks turned into nanoseconds.
thread_ns() {  # /proc/PID/task/TID
  local run
  if read -r run _ <"$1/schedstat" 2>/dev/null && [ -n "$run" ]; then echo "$run"; return; fi
  sed 's/.*) //' "$1/stat" 2>/dev/null | awk -v hz="$ticks" '{ printf "%d\n", ($12 + $13) * 1e9 / hz }'
}
# utime + stime of the whole process, exited threads included, in clock ticks.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
memory() { awk '/^VmHWM|^VmRSS/ { printf "%s %s kB  ", $1, $2 }' "/proc/$1/status"; }
now() { date +%s.%N; }

# Context switches of all the process's threads so far: each time a thread sleeps or is put off
# the CPU, which is what a wake-up costs.
switches() {  # pid
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { n += $2 } END { print n + 0 }'
}

# Samples the process over the chosen time; prints "cpu_percent peak_kb wakeups_per_second" on the
# last line. The
# figure is the sum of the threads' nanosecond counts; the coarser whole-process tick count, which
# also holds threads that ended during the run, is printed beside it as a check.
sample() {  # pid, label
  local t0 c0 s0 t1 c1 s1 task total=0
  declare -A before
  for task in /proc/"$1"/task/*; do before[${task##*/}]=$(thread_ns "$task"); done
  t0=$(now)
  c0=$(cpu_ticks "$1")
  s0=$(switches "$1")
  sleep "$seconds"
  s1=$(switches "$1")
  c1=$(cpu_ticks "$1")
  t1=$(now)
  echo "$2: threads over the run (ms of CPU):" >&2
  for task in /proc/"$1"/task/*; do
    local id=${task##*/} name used
    name=$(cat "$task/comm" 2>/dev/null) || continue
    used=$(($(thread_ns "$task") - ${before[$id]:-0}))
    total=$((total + used))
    printf '    %-16s %9.1f\n' "$name" "$(awk -v ns="$used" 'BEGIN { print ns / 1e6 }')" >&2
  done
  awk -v c0="$c0" -v c1="$c1" -v t0="$t0" -v t1="$t1" -v hz="$ticks" -v label="$2" \
    'BEGIN { printf "%s: by clock ticks %.2f%% (ticks of 1/%d s)\n", label, (c1 - c0) / hz / (t1 - t0) * 100, hz }' >&2
  echo "$2: $(memory "$1")" >&2
  awk -v ns="$total" -v t0="$t0" -v t1="$t1" -v hwm="$(awk '/^VmHWM/ { print $2 }' "/proc/$1/status")" \
    -v s0="$s0" -v s1="$s1" 'BEGIN { printf "%.2f %d %.1f\n", ns / 1e9 / (t1 - t0) * 100, hwm, (s1 - s0) / (t1 - t0) }'
}

stop() {
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

title=$'Тиравель'
peak() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status"; }

# Up to the launcher standing, with the splash gone; fails the run when a step does not come.
to_launcher() {  # pid
  wait_size "$1" "$title" '289 281' 30 >/dev/null || { echo "tiravel: no splash"; cat "$work/program.log"; return 1; }
  wait_size "$1" "$title" '289 281' 30 absent || { echo "tiravel: the splash stays"; return 1; }
  wait_size "$1" "$title" '753 425' 10 >/dev/null || { echo "tiravel: no launcher"; return 1; }
}

# Opens the menu from the launcher and clicks the item at "x y" within the menu.
menu_item() {  # pid, "x y"
  local menu mx my x y
  wait_size "$1" "$title" '753 425' 10 >/dev/null || { echo "tiravel: the launcher did not come back"; return 1; }
  click "$LAYOUT_LAUNCHER_BUTTON_CENTRE"
  menu=$(wait_size "$1" "$title" '515 294' 10) || { echo "tiravel: the launcher's button opened no menu"; return 1; }
  read -r mx my < <(windows "$1" "$title" | awk -v id="$menu" '$1 == id { print $4, $5 }')
  sleep 1.5  # the menu grows from its centre before its items can be clicked
  read -r x y <<<"$2"
  click "$((mx + x)) $((my + y))"
}

# Clicks at "x y" within the mapped window of that title and size.
click_in() {  # pid, title, "width height", "x y"
  local id wx wy x y
  id=$(wait_size "$1" "$2" "$3" 10) || { echo "tiravel: no window \"$2\" of size $3"; return 1; }
  read -r wx wy < <(windows "$1" "$2" | awk -v id="$id" '$1 == id { print $4, $5 }')
  read -r x y <<<"$4"
  click "$((wx + x)) $((wy + y))"
}

start "$tiravel"
app=$pid
to_launcher "$app" || exit 0
sleep 2
launcher_hwm=$(peak "$app")
echo "tiravel, launcher only: $(memory "$app"); sampling for $seconds s"
read -r launcher_cpu _ launcher_wake < <(sample "$app" "tiravel, launcher only")
stop "$app"

start "$tiravel"
app=$pid
to_launcher "$app" || exit 0
menu_item "$app" "$(within "$LAYOUT_MENU_BIORHYTHMS_CENTRE" "$LAYOUT_MENU_AT")" || exit 0
workspace=$(wait_size "$app" "$title" '988 674' 10) || { echo "tiravel: the biorhythm item opened no workspace"; exit 0; }
sleep 2
echo "tiravel: workspace $workspace shown; sampling for $seconds s"
read -r app_cpu app_hwm app_wake < <(sample "$app" tiravel)
still=$(windows "$app" "$title" | awk '$2 " " $3 == "988 674"')
[ -n "$still" ] || echo "tiravel: the workspace was no longer shown at the end: figures not of the idle workspace"
# Every other window once: the name page by its tab, with a first name typed and the full text
# about it shown, the compatibility page by its tab, the workspace closed by its page's close
# picture, then the about and settings windows from the menu.
all_hwm=
# The about and settings windows keep the titles their layouts give them.
if click_in "$app" "$title" '988 674' "$(within "$LAYOUT_WORKSPACE_TAB_NAME_MEANING_CENTRE" "$LAYOUT_WORKSPACE_AT")" &&
   sleep 1 &&
   click_in "$app" "$title" '988 674' "$(within "$LAYOUT_NAME_MEANING_FIRST_NAME_CENTRE" "$LAYOUT_WORKSPACE_AT")" &&
   xdotool type --delay 60 'анна' && sleep 0.5 &&
   click_in "$app" "$title" '988 674' "$(within "$LAYOUT_NAME_MEANING_FULL_TEXT_BUTTON_CENTRE" "$LAYOUT_WORKSPACE_AT")" &&
   sleep 1 &&
   click_in "$app" "$title" '988 674' "$(within "$LAYOUT_WORKSPACE_TAB_COMPATIBILITY_CENTRE" "$LAYOUT_WORKSPACE_AT")" &&
   sleep 1 &&
   click_in "$app" "$title" '988 674' "$(within "$LAYOUT_PAGE_CLOSE_CENTRE" "$LAYOUT_WORKSPACE_AT")" &&
   wait_size "$app" "$title" '988 674' 10 absent &&
   menu_item "$app" "$(within "$LAYOUT_MENU_ABOUT_CENTRE" "$LAYOUT_MENU_AT")" &&
   wait_size "$app" Form5 '743 893' 10 >/dev/null && sleep 1 &&
   click_in "$app" Form5 '743 893' "$(within "$LAYOUT_ABOUT_CLOSE_CENTRE" "$LAYOUT_ABOUT_AT")" &&
   wait_size "$app" Form5 '743 893' 10 absent &&
   menu_item "$app" "$(within "$LAYOUT_MENU_SETTINGS_CENTRE" "$LAYOUT_MENU_AT")" &&
   wait_size "$app" Form6 '820 459' 10 >/dev/null; then
  sleep 1
  all_hwm=$(peak "$app")
  echo "tiravel, every window, a full text: $(memory "$app")"
else
  echo "tiravel: could not open every window: no figure for that case"
fi
stop "$app"

start "$bare"
base=$pid
wait_size "$base" bench_bare_qt '289 281' 30 >/dev/null || { echo "bench_bare_qt: no window"; cat "$work/program.log"; exit 0; }
sleep 2
echo "bench_bare_qt: window shown; sampling for $seconds s"
read -r bare_cpu bare_hwm bare_wake < <(sample "$base" bench_bare_qt)
stop "$base"

echo
printf '%-34s %8s %12s %14s\n' program 'CPU, %' 'wake-ups/s' 'peak memory'
printf '%-34s %8s %12s %11s kB\n' 'tiravel, launcher only' "$launcher_cpu" "$launcher_wake" "$launcher_hwm"
printf '%-34s %8s %12s %11s kB\n' 'tiravel, workspace idle' "$app_cpu" "$app_wake" "$app_hwm"
printf '%-34s %8s %12s %11s kB\n' 'tiravel, every window, a full text' - - "${all_hwm:-?}"
printf '%-34s %8s %12s %11s kB\n' bench_bare_qt "$bare_cpu" "$bare_wake" "$bare_hwm"
awk -v c="$app_cpu" -v lc="$launcher_cpu" -v lw="$launcher_wake" -v l="$launcher_hwm" -v w="$app_hwm" \
  -v a="${all_hwm:-0}" -v b="$bare_hwm" 'BEGIN {
  printf "tiravel: CPU %.2f%% of one core and %.1f wake-ups a second with the launcher only (goal: at most 0.3%% and 30)\n", lc, lw
  printf "tiravel: CPU %.2f%% of one core with the workspace idle (goal: at most 0.6%%)\n", c
  printf "tiravel: peak memory %.2fx the bare program with the launcher only (goal: at most 1.3x)\n", l / b
  printf "tiravel: peak memory %.2fx with the workspace shown\n", w / b
  if (a > 0) printf "tiravel: peak memory %.2fx with every window, a full text (goal: at most 1.6x)\n", a / b
}'

#!/usr/bin/env bash
# Idle cost of the program with the clock ticking and the melody looping, beside a bare Qt window.
# On a private Xvfb server, with SDL_AUDIODRIVER=dummy (audio consumed in real time):
#   tiravel: waits for the splash to end, clicks the launcher's button and the menu's biorhythm
#            item, waits for the workspace, then samples its CPU time over SECONDS;
#   bench_bare_qt: waits for its window, then samples the same way.
# Prints CPU in percent of one core (utime + stime of all threads from /proc/PID/stat over the
# wall time), the busiest threads, and peak and current memory (VmHWM, VmRSS).
# Goals: CPU at most 2% of one core; peak memory at most 2x the bare program. Never fails on them.
#   bench/idle/idle.sh BUILD_DIR [SECONDS]     (default 60)
set -u
build=$(cd "${1:?usage: idle.sh BUILD_DIR [SECONDS]}" && pwd)
seconds=${2:-60}
tiravel=$build/tiravel
bare=$build/bench/startup/bench_bare_qt
for file in "$tiravel" "$bare"; do
  [ -x "$file" ] || { echo "missing $file (build the tiravel and bench_bare_qt targets)"; exit 0; }
done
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

click() { xdotool mousemove --sync "$1" "$2" click 1; }

# utime + stime of the whole process, in clock ticks (fields 14 and 15, counted after the name).
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
memory() { awk '/^VmHWM|^VmRSS/ { printf "%s %s kB  ", $1, $2 }' "/proc/$1/status"; }
now() { date +%s.%N; }

# Samples the process over the chosen time; prints "cpu_percent peak_kb" on the last line.
sample() {  # pid, label
  local t0 c0 t1 c1 task
  declare -A before
  for task in /proc/"$1"/task/*; do before[${task##*/}]=$(sed 's/.*) //' "$task/stat" | awk '{ print $12 + $13 }'); done
  t0=$(now)
  c0=$(cpu_ticks "$1")
  sleep "$seconds"
  c1=$(cpu_ticks "$1")
  t1=$(now)
  echo "$2: threads over the run (ticks of 1/$ticks s):" >&2
  for task in /proc/"$1"/task/*; do
    local id=${task##*/} name used
    name=$(cat "$task/comm" 2>/dev/null) || continue
    used=$(sed 's/.*) //' "$task/stat" | awk '{ print $12 + $13 }')
    printf '    %-16s %6d\n' "$name" $((used - ${before[$id]:-0})) >&2
  done
  echo "$2: $(memory "$1")" >&2
  awk -v c0="$c0" -v c1="$c1" -v t0="$t0" -v t1="$t1" -v hz="$ticks" -v hwm="$(awk '/^VmHWM/ { print $2 }' "/proc/$1/status")" \
    'BEGIN { printf "%.2f %d\n", (c1 - c0) / hz / (t1 - t0) * 100, hwm }'
}

stop() {
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

title=$'Тиравель'
start "$tiravel"
app=$pid
if ! wait_size "$app" "$title" '289 281' 30 >/dev/null; then echo "tiravel: no splash"; cat "$work/program.log"; exit 0; fi
if ! wait_size "$app" "$title" '289 281' 30 absent; then echo "tiravel: the splash stays"; exit 0; fi
wait_size "$app" "$title" '753 425' 10 >/dev/null || { echo "tiravel: no launcher"; exit 0; }
click 340 330
wait_size "$app" "$title" '515 294' 10 >/dev/null || { echo "tiravel: the launcher's button opened no menu"; exit 0; }
sleep 1.5  # the menu grows from its centre before its items can be clicked
click $((308 + 219 + 80)) $((306 + 120 + 12))
workspace=$(wait_size "$app" "$title" '988 674' 10) || { echo "tiravel: the biorhythm item opened no workspace"; exit 0; }
sleep 2
echo "tiravel: workspace $workspace shown; sampling for $seconds s"
read -r app_cpu app_hwm < <(sample "$app" tiravel)
still=$(windows "$app" "$title" | awk '$2 " " $3 == "988 674"')
[ -n "$still" ] || echo "tiravel: the workspace was no longer shown at the end: figures not of the idle workspace"
stop "$app"

start "$bare"
base=$pid
wait_size "$base" bench_bare_qt '289 281' 30 >/dev/null || { echo "bench_bare_qt: no window"; cat "$work/program.log"; exit 0; }
sleep 2
echo "bench_bare_qt: window shown; sampling for $seconds s"
read -r bare_cpu bare_hwm < <(sample "$base" bench_bare_qt)
stop "$base"

echo
printf '%-14s %8s %14s\n' program 'CPU, %' 'peak memory'
printf '%-14s %8s %11s kB\n' tiravel "$app_cpu" "$app_hwm"
printf '%-14s %8s %11s kB\n' bench_bare_qt "$bare_cpu" "$bare_hwm"
awk -v c="$app_cpu" -v a="$app_hwm" -v b="$bare_hwm" \
  'BEGIN { printf "tiravel: CPU %.2f%% of one core (goal: at most 2%%); peak memory %.2fx the bare program (goal: at most 2x)\n", c, a / b }'

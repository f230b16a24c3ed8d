#!/usr/bin/env bash
# Start-up time to the first window, side by side: tiravel (its splash "Тиравель") against a bare
# Qt window (bench_bare_qt), each started RUNS times, alternating, on one private Xvfb server.
# Prints every run, the medians and their ratio (goal: at most 1.5). Never fails on the figures.
#   bench/startup/startup.sh BUILD_DIR [RUNS]
#
# How a run is timed: bench_map_watch selects SubstructureNotify on the root window, reads the
# clock, forks and execs the program, and stops the clock when the MapNotify of the program's
# first top-level window with the expected title arrives. There is no window manager on Xvfb, so
# top-level windows are children of the root and their map events reach the watcher at once: the
# figure is exec to map, without a polling interval (xdotool --sync polls every half second,
# xwininfo costs a process start per look). Each run gets a fresh XDG_RUNTIME_DIR (the program
# refuses a second copy per session) and is ended after its window appears. One unrecorded run of
# each comes first, so that both find their libraries in the page cache.
set -u
build=$(cd "${1:?usage: startup.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-10}
tiravel=$build/tiravel
bare=$build/bench/startup/bench_bare_qt
watch=$build/bench/startup/bench_map_watch
for file in "$tiravel" "$bare" "$watch"; do
  [ -x "$file" ] || { echo "missing $file (build the tiravel, bench_bare_qt and bench_map_watch targets)"; exit 0; }
done
for tool in xvfb-run Xvfb xauth; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: nothing measured"; exit 0; }
done

if [ -z "${BENCH_IN_XVFB:-}" ]; then
  export BENCH_IN_XVFB=1
  exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" bash "$0" "$build" "$runs"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tiravel-startup.XXXXXX")
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY

# One timed start; prints the milliseconds, or nothing when the window did not come.
one_run() {  # title, executable
  local runtime out
  runtime=$(mktemp -d "$work/runtime.XXXXXX")
  chmod 700 "$runtime"
  out=$(cd "$work" && XDG_RUNTIME_DIR=$runtime "$watch" "$1" 30 "$2" 2>>"$work/errors.log")
  rm -rf "$runtime"
  [ -n "$out" ] || return 1
  echo "$out" >>"$work/windows.log"
  echo "${out%% *}"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

one_run 'Тиравель' "$tiravel" >/dev/null
one_run bench_bare_qt "$bare" >/dev/null
: >"$work/windows.log"
: >"$work/tiravel.ms"
: >"$work/bare.ms"
printf '%-4s %12s %12s\n' run 'tiravel, ms' 'bare Qt, ms'
for i in $(seq "$runs"); do
  t=$(one_run 'Тиравель' "$tiravel") && echo "$t" >>"$work/tiravel.ms" || t=failed
  b=$(one_run bench_bare_qt "$bare") && echo "$b" >>"$work/bare.ms" || b=failed
  printf '%-4s %12s %12s\n' "$i" "$t" "$b"
done
t=$(median <"$work/tiravel.ms")
b=$(median <"$work/bare.ms")
echo "windows timed (id, geometry):"
sort -u -k3 "$work/windows.log" | awk '{ print "  " $2, $3 }'
if [ -s "$work/errors.log" ]; then
  echo "messages of the watcher and the programs:"
  sed 's/^/  /' "$work/errors.log"
fi
echo "median exec to first window: tiravel $t ms, bare Qt $b ms"
awk -v t="$t" -v b="$b" 'BEGIN { if (b > 0 && t == t + 0) printf "ratio %.2f (goal: at most 1.5)\n", t / b; else print "ratio: not measured" }'

#!/usr/bin/env bash
# Start-up time to the first window, side by side: tiravel (its splash "Тиравель") against a bare
# Qt window (bench_bare_qt), and tiravel again with a name dictionary ten and fifty times the
# shipped one, each started RUNS times (default 21), interleaved, on one private Xvfb server with
# one private session bus that every program finds (so none of them starts a bus of its own).
# Prints every run, the medians of wall time and CPU time, the program's ratios to the bare window
# (goal: at most 1.15 both ways) and the larger dictionaries' cost over the shipped one (goal:
# within 3 ms). Never fails on the figures.
#   bench/startup/startup.sh BUILD_DIR [RUNS]
#
# How a run is timed: bench_map_watch selects SubstructureNotify on the root window, reads the
# clock, forks and execs the program, and stops the clock when the MapNotify of the program's
# first top-level window with the expected title arrives; it then stops the program and reads the
# CPU time of all its threads. There is no window manager on Xvfb, so top-level windows are
# children of the root and their map events reach the watcher at once: the figure is exec to
# map, without a polling interval. Each run gets a fresh XDG_RUNTIME_DIR (the program refuses a
# second copy per session) and is ended after its window appears. Every tiravel runs as a copy
# of the executable beside a copy of the asset folder, the dictionary made larger in two of them
# (each further copy of a name gets a number, so that no name repeats). One unrecorded run of
# each comes first, so that all find their libraries and files in the page cache.
set -u
build=$(cd "${1:?usage: startup.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-21}
tiravel=$build/tiravel
bare=$build/bench/startup/bench_bare_qt
watch=$build/bench/startup/bench_map_watch
for file in "$tiravel" "$bare" "$watch"; do
  [ -x "$file" ] || { echo "missing $file (build the tiravel, bench_bare_qt and bench_map_watch targets)"; exit 0; }
done
for tool in xvfb-run Xvfb xauth dbus-daemon; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: nothing measured"; exit 0; }
done

if [ -z "${BENCH_IN_XVFB:-}" ]; then
  export BENCH_IN_XVFB=1
  exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" bash "$0" "$build" "$runs"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tiravel-startup.XXXXXX")
bus_pid=
trap '[ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY
# One session bus for all: a program without one would have libdbus start a bus of its own.
read -r DBUS_SESSION_BUS_ADDRESS bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd ' ')
export DBUS_SESSION_BUS_ADDRESS

# The program with its asset folder, the dictionary repeated `times` times.
make_copy() {  # name, times
  local dir=$work/$1
  mkdir -p "$dir"
  cp "$tiravel" "$dir/tiravel"
  cp -r "$build/bin" "$dir/bin"
  local k
  for k in $(seq 2 "$2"); do
    LC_ALL=C awk -v k="$k" '{ i = index($0, "="); if (i > 0) print substr($0, 1, i - 1) k substr($0, i); else print }' \
      "$build/bin/имя.txt"
  done >>"$dir/bin/имя.txt"
  echo "$dir/tiravel"
}
shipped=$(make_copy shipped 1)
x10=$(make_copy x10 10)
x50=$(make_copy x50 50)
size_of() { stat -c %s "$(dirname "$1")/bin/имя.txt"; }

# One timed start; prints "WALL_MS CPU_MS", or nothing when the window did not come.
one_run() {  # title, executable
  local runtime out
  runtime=$(mktemp -d "$work/runtime.XXXXXX")
  chmod 700 "$runtime"
  out=$(cd "$work" && XDG_RUNTIME_DIR=$runtime "$watch" "$1" 30 "$2" 2>>"$work/errors.log")
  rm -rf "$runtime"
  [ -n "$out" ] || return 1
  echo "$out" >>"$work/windows.log"
  echo "$out" | awk '{ print $1, $2 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

names=(bare shipped x10 x50)
declare -A exe=([bare]=$bare [shipped]=$shipped [x10]=$x10 [x50]=$x50)
declare -A title=([bare]=bench_bare_qt [shipped]='Тиравель' [x10]='Тиравель' [x50]='Тиравель')
for n in "${names[@]}"; do one_run "${title[$n]}" "${exe[$n]}" >/dev/null; : >"$work/$n.runs"; done
: >"$work/windows.log"
printf '%-4s' run
for n in "${names[@]}"; do printf ' %18s' "$n wall/CPU ms"; done
echo
for i in $(seq "$runs"); do
  # Every other round in the reverse order, so that no program always follows the same one.
  order=("${names[@]}")
  [ $((i % 2)) -eq 0 ] && order=(x50 x10 shipped bare)
  declare -A got=()
  for n in "${order[@]}"; do
    if r=$(one_run "${title[$n]}" "${exe[$n]}"); then got[$n]=$r; else got[$n]='failed -'; fi
  done
  printf '%-4s' "$i"
  for n in "${names[@]}"; do
    printf ' %18s' "${got[$n]/ //}"
    echo "${got[$n]}" >>"$work/$n.runs"
  done
  echo
done
echo "windows timed (id, geometry):"
sort -u -k4 "$work/windows.log" | awk '{ print "  " $3, $4 }'
if [ -s "$work/errors.log" ]; then
  echo "messages of the watcher and the programs:"
  sed 's/^/  /' "$work/errors.log"
fi
column_of() { awk -v c="$2" '$1 != "failed" { print $c }' "$work/$1.runs"; }
# The median of the round-by-round differences of two programs' figures.
paired() {  # a, b, column
  paste -d ' ' "$work/$1.runs" "$work/$2.runs" | awk -v c="$3" '$1 != "failed" && $3 != "failed" { print $c - $(c + 2) }' | median
}
echo "medians over $runs rounds:"
for n in "${names[@]}"; do
  printf '  %-8s wall %7s ms   CPU %7s ms\n' "$n" "$(column_of "$n" 1 | median)" "$(column_of "$n" 2 | median)"
done
for c in 1 2; do
  what=$([ $c -eq 1 ] && echo wall || echo CPU)
  t=$(column_of shipped $c | median)
  b=$(column_of bare $c | median)
  awk -v t="$t" -v b="$b" -v w="$what" 'BEGIN { if (b > 0 && t == t + 0) printf "ratio to the bare window, %s time: %.2f (goal: at most 1.15)\n", w, t / b; else print "ratio: not measured" }'
done
for n in x10 x50; do
  echo "dictionary $n ($(size_of "${exe[$n]}") bytes against $(size_of "$shipped")): wall $(paired "$n" shipped 1) ms, CPU $(paired "$n" shipped 2) ms over the shipped one (median of the rounds' differences; goal: within 3 ms)"
done

#!/usr/bin/env bash
# Builds a Release tree in build-bench and measures: paint costs, start-up beside the minimal GTK
# program, wake-ups while idle, CPU during playback, the playback's pace and the solver. Prints
# every run's detail, then one table of the figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVAN_TESTS=OFF >/dev/null
cmake --build build-bench --target zorvan bench_paint bench_solver bench_minimal_window \
  bench_playback_pace bench_first_frame bench_child_usage zorvan_layout
game=build-bench/zorvan
minimal=build-bench/bench/bench_minimal_window
probe=build-bench/bench/bench_first_frame
usage=build-bench/bench/bench_child_usage
# shellcheck source=tests/support/idle.sh
source tests/support/idle.sh
# shellcheck source=tests/support/layout.sh
source tests/support/layout.sh
read_layout build-bench/tests/support/zorvan_layout

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

summary=()
row() { summary+=("| $1 | $2 | $3 |"); }
median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

echo "== Paint (headless host, real artwork)"
build-bench/bench/bench_paint --benchmark_repetitions=7 --benchmark_report_aggregates_only=true |
  tee "$work/paint"
while IFS= read -r line; do summary+=("$line"); done < <(grep '^| [a-z]' "$work/paint" | grep -v '^| figure')

echo "== Solver"
build-bench/bench/bench_solver --benchmark_repetitions=5 --benchmark_report_aggregates_only=true |
  tee "$work/solver"
for name in BM_SolveFromStart BM_SolveFromScrambled; do
  figure=$(awk -v n="${name}_median" '$1 == n {print $2 " " $3}' "$work/solver")
  row "solver, 12 disks, ${name#BM_SolveFrom} (median)" "$figure" "-"
done

echo "== The window under Xvfb"
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display" GDK_BACKEND=x11 NO_AT_BRIDGE=1
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

# Prints the id of the visible window with this exact title once it shows; fails after the
# given seconds, 10 unless given.
wait_window() {
  local deadline=$(($(now_ms) + ${2:-10} * 1000)) id
  while [ "$(now_ms)" -lt "$deadline" ]; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.005
  done
  echo "window '$1' did not show" >&2
  return 1
}

# Waits until the program has handled its input and sleeps with nothing to do; fails after 10 s.
wait_idle() {
  local deadline=$(($(now_ms) + 10000))
  until loop_asleep "$1"; do
    if [ "$(now_ms)" -ge "$deadline" ]; then
      echo "process $1 did not go idle" >&2
      return 1
    fi
    sleep 0.005
  done
}

# One start: program, title. Prints milliseconds to mapped and to the first painted frame (the
# title strip's tan on screen), CPU milliseconds until Escape and peak RSS in KiB.
startup_once() {
  local start id
  start=$(date +%s%N)
  "$usage" "$work/usage" "$1" &
  app_pid=$!
  local shown
  shown=$("$probe" "$2" "$start")
  id=$(wait_window "$2")
  # Escape once the first paint is done and the program, a child of the usage probe, idles.
  # The list ends without a newline, so read would report its end as a failure.
  local program
  program=$(cat "/proc/$app_pid/task/$app_pid/children")
  program=${program%% *}
  wait_idle "$program"
  xdotool windowfocus --sync "$id" key Escape
  wait "$app_pid"
  app_pid=""
  awk -v s="$shown" '{printf "%s %.1f %d\n", s, $1, $2}' "$work/usage"
}

# Start-up instructions of one run until Escape, under callgrind: stable on a busy machine,
# where CPU seconds swing by a tenth. Keeps the profile in $work/callgrind.$2.
instructions_once() {
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.$2" "$1" >/dev/null 2>&1 &
  app_pid=$!
  local id
  id=$(wait_window "$2" 120)
  wait_idle "$app_pid"
  xdotool windowfocus --sync "$id" key Escape
  wait "$app_pid"
  app_pid=""
  awk '/^summary:/ {printf "%.1f\n", $2 / 1e6}' "$work/callgrind.$2"
}

ratio() { awk -v g="$1" -v m="$2" 'BEGIN {printf "%.2f", g / m}'; }

startup_once "$game" Zorvan >/dev/null  # the first GTK program on a fresh server probes GL
for run in 1 2 3 4 5 6 7; do
  startup_once "$game" Zorvan >>"$work/start.game"
  startup_once "$minimal" Minimal >>"$work/start.minimal"
done
echo "start-up runs (ms to mapped, ms to first frame, CPU ms, peak RSS KiB): game | minimal"
paste -d '|' "$work/start.game" "$work/start.minimal"
for column in 1 2 3 4; do
  g=$(cut -d' ' -f$column "$work/start.game" | median)
  m=$(cut -d' ' -f$column "$work/start.minimal" | median)
  case $column in
    1) row "start to window mapped (median of 7)" "$g ms (minimal $m ms)" "-" ;;
    2) row "start to first painted frame (median of 7)" \
         "$g ms (minimal $m ms, $(ratio "$g" "$m") x)" "at most 1.10 x minimal" ;;
    3) row "start-up CPU until Escape (median of 7)" \
         "$g ms (minimal $m ms, $(ratio "$g" "$m") x)" "at most 1.10 x minimal" ;;
    4) row "peak RSS until Escape (median of 7)" \
         "$g KiB (minimal $m KiB, $(ratio "$g" "$m") x)" "at most 1.10 x minimal" ;;
  esac
done

if command -v valgrind >/dev/null; then
  for run in 1 2 3; do
    instructions_once "$game" Zorvan >>"$work/instructions.game"
    instructions_once "$minimal" Minimal >>"$work/instructions.minimal"
  done
  echo "start-up instructions (millions, callgrind): game | minimal"
  paste -d '|' "$work/instructions.game" "$work/instructions.minimal"
  g=$(median <"$work/instructions.game")
  m=$(median <"$work/instructions.minimal")
  row "start-up instructions until Escape, callgrind (median of 3)" \
    "$g M (minimal $m M, $(ratio "$g" "$m") x)" "at most 1.10 x minimal"
  echo "where the game's start-up goes (callgrind, inclusive, last run):"
  callgrind_annotate --inclusive=yes "$work/callgrind.Zorvan" 2>/dev/null |
    grep -E 'CreateGtkWindowHost|OnInitDialog|OnDraw|TextLayoutCache::Shape|ATCImageImage::Decode|FcInit |start_thread \[|dl_main' |
    cut -c1-110
fi

# The process's CPU clock ticks.
cpu_ticks() { awk '{print $14 + $15}' /proc/"$1"/stat; }

# Wake-ups per second over 10 s, the pointer away from the window, from when the game idles.
idle_rate() {
  xdotool mousemove 0 0
  wait_idle "$1"
  local before
  before=$(context_switches "$1")
  sleep 10
  awk -v a="$before" -v b="$(context_switches "$1")" 'BEGIN {printf "%.1f", (b - a) / 10}'
}

# A click on the middle of a control of the game's layout.
click_on() {
  local x y
  read -r x y <<<"$(centre "$1")"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + 1 + x)) $((Y + 1 + y)) click 1
}

"$game" &
app_pid=$!
window=$(wait_window Zorvan)
menu_rate=$(idle_rate "$app_pid")
click_on new_game
levels_rate=$(idle_rate "$app_pid")
click_on level12
game_rate=$(idle_rate "$app_pid")
echo "idle wake-ups per second: menu $menu_rate, level select $levels_rate, game $game_rate"
row "idle wake-ups per second over 10 s: menu / level select / game" \
  "$menu_rate / $levels_rate / $game_rate" "0"

# CPU per second over 5 s, starting half a second into the playback or the redrawing.
cpu_rate() {
  sleep 0.5
  local before
  before=$(cpu_ticks "$1")
  sleep 5
  awk -v a="$before" -v b="$(cpu_ticks "$1")" -v hz="$(getconf CLK_TCK)" \
    'BEGIN {printf "%.1f", (b - a) * 1000 / hz / 5}'
}
click_on auto_solve
xdotool mousemove 0 0
playback_cpu=$(cpu_rate "$app_pid")
xdotool windowfocus --sync "$window" key Escape
wait "$app_pid"
"$minimal" --redraw-every 50 &
app_pid=$!
window=$(wait_window Minimal)
redraw_cpu=$(cpu_rate "$app_pid")
xdotool windowfocus --sync "$window" key Escape
wait "$app_pid"
app_pid=""
echo "CPU ms per second: playback of 12 disks $playback_cpu, minimal redrawing every 50 ms $redraw_cpu"
row "CPU during playback of 12 disks, per second over 5 s" \
  "$playback_cpu ms (minimal redrawing every 50 ms: $redraw_cpu ms)" "at most the minimal's"

echo "== Pace"
pace=$(build-bench/bench/bench_playback_pace 8)
echo "$pace"
row "playback of 8 disks from the start" "${pace#disks 8: }" "256 ticks, error within 1 %"

echo
echo "| figure | measured | goal |"
echo "|---|---|---|"
printf '%s\n' "${summary[@]}"

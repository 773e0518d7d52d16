#!/usr/bin/env bash
# Builds a Release tree in build-bench and measures: paint costs, start-up and memory beside the
# minimal GTK program, the first answers to input beside its menu, wake-ups while idle, CPU during
# playback, the playback's pace and the solver. Prints every run's detail, then one table of the
# figures, with a verdict for each goal whose figures this run measured.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVAN_TESTS=OFF >/dev/null
cmake --build build-bench --target zorvan bench_paint bench_solver bench_minimal_window \
  bench_playback_pace bench_first_frame bench_child_usage bench_input_latency zorvan_layout
game=build-bench/zorvan
minimal=build-bench/bench/bench_minimal_window
probe=build-bench/bench/bench_first_frame
usage=build-bench/bench/bench_child_usage
latency=build-bench/bench/bench_input_latency
# shellcheck source=tests/support/idle.sh
source tests/support/idle.sh
# shellcheck source=tests/support/layout.sh
source tests/support/layout.sh
# shellcheck source=tests/support/gtk_theme.sh
source tests/support/gtk_theme.sh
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

# The rows that lead the table (start-up, memory, the first answers to input), then the rest.
lead=()
lead_row() { lead+=("| $1 | $2 | $3 |"); }
summary=()
row() { summary+=("| $1 | $2 | $3 |"); }
# The median of the numbers read, one a line; nothing when none was measured ("-").
median() { awk '$1 != "-"' | sort -g | awk '{v[NR] = $1} END {if (NR) print v[int((NR + 1) / 2)]}'; }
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
# A config home of its own: both programs get GTK's default theme, whatever the user chose.
export DISPLAY=":$display" GDK_BACKEND=x11 NO_AT_BRIDGE=1 XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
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

# Anonymous memory and PSS of a process in KiB, from the kernel's totals of its mappings.
memory_now() { awk '/^Anonymous:/ {a = $2} /^Pss:/ {p = $2} END {print a, p}' "/proc/$1/smaps_rollup"; }

# One start: program, title. Prints milliseconds to mapped and to the first painted frame (the
# title strip's tan on screen), CPU milliseconds until Escape, peak RSS, and anonymous memory
# and PSS once the first frame is up and the program idles, all in KiB.
startup_once() {
  local start id shown program memory
  start=$(date +%s%N)
  "$usage" "$work/usage" "$1" &
  app_pid=$!
  shown=$("$probe" "$2" "$start")
  id=$(wait_window "$2")
  # The program is a child of the usage probe. The list ends without a newline, so read would
  # report its end as a failure.
  program=$(cat "/proc/$app_pid/task/$app_pid/children")
  program=${program%% *}
  wait_idle "$program"
  memory=$(memory_now "$program")
  xdotool windowfocus --sync "$id" key Escape
  wait "$app_pid"
  app_pid=""
  awk -v s="$shown" -v m="$memory" '{printf "%s %.1f %d %s\n", s, $1, $2, m}' "$work/usage"
}

# Start-up instructions to the first idle, under callgrind: stable on a busy machine, where CPU
# seconds swing by a tenth. Keeps the profile of the start in $work/callgrind.$2.1.
instructions_once() {
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.$2" "$1" >/dev/null 2>&1 &
  app_pid=$!
  local id
  id=$(wait_window "$2" 120)
  wait_idle "$app_pid"
  # The counts so far go to a file of their own, ending with .1; the rest to the named one.
  callgrind_control --dump=first-idle "$app_pid" >/dev/null 2>&1
  xdotool windowfocus --sync "$id" key Escape
  wait "$app_pid"
  app_pid=""
  awk '/^summary:/ {printf "%.1f\n", $2 / 1e6}' "$work/callgrind.$2.1"
}

# Starts a program (title, command) and sets window to its window once that has painted, has
# the focus and the program idles.
start_focused() {
  local title=$1
  shift
  "$@" &
  app_pid=$!
  window=$(wait_window "$title")
  wait_idle "$app_pid"
  xdotool windowfocus --sync "$window"
  wait_idle "$app_pid"
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

stop_app() {
  kill "$app_pid"
  wait "$app_pid" || true
  app_pid=""
}

# Sets sx and sy to the screen point of the middle of a control of the game's layout, in the
# window whose geometry was read last.
control_on_screen() {
  local x y
  read -r x y <<<"$(centre "$1")"
  sx=$((X + 1 + x))
  sy=$((Y + 1 + y))
}

# The milliseconds the latency probe measured, or "-" when the answer did not show.
latency_of() { "$latency" "$@" || echo -; }

# One start of the game, then its first answers to input, in milliseconds from the input to the
# display showing it: Alt+Space to the window menu drawn, the menu's About entry by its key to the
# About box drawn, and, from the level screen, a click on the last level to that game's first
# frame (the separator's yellow under the bar).
answers_once() {
  local menu about level sx sy
  start_focused Zorvan "$game"
  menu=$(latency_of key alt+space window "$gtk_menu_background" 5 5)
  wait_idle "$app_pid"
  about=$(latency_of key a window "$gtk_dialog_background" 2 2)
  wait_idle "$app_pid"
  xdotool key Escape
  wait_idle "$app_pid"
  click_on new_game
  wait_idle "$app_pid"
  control_on_screen level12
  xdotool mousemove "$sx" "$sy"
  wait_idle "$app_pid"
  control_on_screen separator
  level=$(latency_of click pixel "${layout[colour_separator]}" "$sx" "$sy")
  stop_app
  echo "$menu $about $level"
}

# One start of the minimal window with its menu, and Alt+Space to that menu drawn.
minimal_menu_once() {
  start_focused Minimal "$minimal" --menu
  latency_of key alt+space window "$gtk_menu_background" 5 5
  stop_app
}

# A click on the middle of a control of the game's layout.
click_on() {
  local sx sy
  eval "$(xdotool getwindowgeometry --shell "$window")"
  control_on_screen "$1"
  xdotool mousemove "$sx" "$sy" click 1
}

ratio() { awk -v g="$1" -v m="$2" 'BEGIN {printf "%.2f", g / m}'; }
# "FIGURE UNIT (minimal REFERENCE UNIT, RATIO x)", or "-" unless both were measured.
beside() {
  if [ -n "$1" ] && [ -n "$2" ]; then echo "$1 $3 (minimal $2 $3, $(ratio "$1" "$2") x)"; else echo "-"; fi
}
# The goal "at most LIMIT x minimal" and whether figure and reference measured here meet it.
at_most_times() {
  local verdict=-
  if [ -n "$1" ] && [ -n "$2" ]; then
    verdict=$(awk -v g="$1" -v m="$2" -v l="$3" 'BEGIN {print (g <= m * l ? "met" : "MISSED")}')
  fi
  echo "at most $3 x minimal: $verdict"
}
column_median() { cut -d' ' -f"$1" "$2" | median; }

startup_once "$game" Zorvan >/dev/null  # the first GTK program on a fresh server probes GL
# Start-up times on this kind of machine swing by a tenth between runs of a few starts each, so
# the two programs start in turn 21 times.
for _ in $(seq 21); do
  startup_once "$game" Zorvan >>"$work/start.game"
  startup_once "$minimal" Minimal >>"$work/start.minimal"
done
echo "start-up runs (ms to mapped, ms to first frame, CPU ms, peak RSS KiB, anonymous KiB, PSS KiB):"
echo "game | minimal"
paste -d '|' "$work/start.game" "$work/start.minimal"
for column in 1 2 3 4 5 6; do
  g[column]=$(column_median "$column" "$work/start.game")
  m[column]=$(column_median "$column" "$work/start.minimal")
done

for _ in 1 2 3; do
  instructions_once "$game" Zorvan >>"$work/instructions.game"
  instructions_once "$minimal" Minimal >>"$work/instructions.minimal"
done
echo "start-up instructions to the first idle (millions, callgrind): game | minimal"
paste -d '|' "$work/instructions.game" "$work/instructions.minimal"
gi=$(median <"$work/instructions.game")
mi=$(median <"$work/instructions.minimal")
echo "where the game's start-up goes (callgrind, inclusive, last run):"
callgrind_annotate --inclusive=yes "$work/callgrind.Zorvan.1" 2>/dev/null |
  grep -E 'CreateGtkWindowHost|OnInitDialog|OnDraw|TextLayoutCache::Shape|ATCImageImage::Decode|FcInit |start_thread \[|dl_main' |
  cut -c1-110 || true

for _ in 1 2 3 4 5 6 7; do
  answers_once >>"$work/answers.game"
  minimal_menu_once >>"$work/answers.minimal"
done
echo "first answers (ms: window menu, About box, a level's first frame) | minimal's menu"
paste -d '|' "$work/answers.game" "$work/answers.minimal"
ga=$(column_median 1 "$work/answers.game")
gb=$(column_median 2 "$work/answers.game")
gl=$(column_median 3 "$work/answers.game")
ma=$(median <"$work/answers.minimal")

ganon=${g[5]} manon=${m[5]}
anon_goal="at most minimal + 1024 KiB: -"
if [ -n "$ganon" ] && [ -n "$manon" ]; then
  anon_goal="at most minimal + 1024 KiB: $([ "$ganon" -le $((manon + 1024)) ] && echo met || echo MISSED)"
fi
lead_row "anonymous memory after the first frame (median of 21)" \
  "$(beside "$ganon" "$manon" KiB)$([ -n "$ganon" ] && [ -n "$manon" ] && echo ", +$((ganon - manon)) KiB")" \
  "$anon_goal"
lead_row "instructions to the first idle, callgrind (median of 3)" \
  "$(beside "$gi" "$mi" M)" "$(at_most_times "$gi" "$mi" 1.25)"
lead_row "start to first painted frame (median of 21)" "$(beside "${g[2]}" "${m[2]}" ms)" \
  "$(at_most_times "${g[2]}" "${m[2]}" 1.30)"
lead_row "first window-menu opening, Alt+Space to drawn (median of 7)" \
  "$(beside "$ga" "$ma" ms)" "$(at_most_times "$ga" "$ma" 1.2)"
lead_row "first About box, its menu key to drawn (median of 7)" \
  "$gb ms (minimal's menu $ma ms)" "-"
lead_row "a level's first frame after its button is clicked (median of 7)" \
  "$gl ms (minimal's menu $ma ms)" "-"
lead_row "PSS after the first frame (median of 21)" "$(beside "${g[6]}" "${m[6]}" KiB)" "-"
lead_row "peak RSS until Escape (median of 21)" "$(beside "${g[4]}" "${m[4]}" KiB)" "-"
lead_row "start-up CPU until Escape (median of 21)" "$(beside "${g[3]}" "${m[3]}" ms)" "-"
lead_row "start to window mapped (median of 21)" "$(beside "${g[1]}" "${m[1]}" ms)" "-"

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

"$game" &
app_pid=$!
window=$(wait_window Zorvan)
menu_rate=$(idle_rate "$app_pid")
click_on new_game
levels_rate=$(idle_rate "$app_pid")
click_on level12
game_rate=$(idle_rate "$app_pid")
echo "idle wake-ups per second: menu $menu_rate, level select $levels_rate, game $game_rate"
idle_verdict=$(awk -v a="$menu_rate" -v b="$levels_rate" -v c="$game_rate" \
  'BEGIN {print (a + b + c == 0 ? "met" : "MISSED")}')
row "idle wake-ups per second over 10 s: menu / level select / game" \
  "$menu_rate / $levels_rate / $game_rate" "0: $idle_verdict"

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
# The clock ticks every 10 ms, so over 5 s the two can differ by 2 ms per second by rounding alone.
playback_verdict=$(awk -v g="$playback_cpu" -v m="$redraw_cpu" -v hz="$(getconf CLK_TCK)" \
  'BEGIN {print (g <= m + 1000 / hz / 5 ? "met" : "MISSED")}')
row "CPU during playback of 12 disks, per second over 5 s" \
  "$playback_cpu ms (minimal redrawing every 50 ms: $redraw_cpu ms)" \
  "at most the minimal's, within one clock tick: $playback_verdict"

echo "== Pace"
pace=$(build-bench/bench/bench_playback_pace 8)
echo "$pace"
pace_verdict=$(awk '{
    ticks = $4; expected = $6; gsub(/[),]/, "", expected); error = $(NF - 1); sub(/^\+/, "", error)
    print (ticks == expected && error <= 1 && error >= -1 ? "met" : "MISSED")
  }' <<<"$pace")
row "playback of 8 disks from the start" "${pace#disks 8: }" \
  "256 ticks, error within 1 %: $pace_verdict"

echo
echo "| figure | measured | goal |"
echo "|---|---|---|"
printf '%s\n' "${lead[@]}" "${summary[@]}"

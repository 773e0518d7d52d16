#!/usr/bin/env bash
# The Windows game under Wine beside the least Win32 window that paints once
# (bench/windows/MinimalWindow.cpp), started in turn on an Xvfb of the bench's own: CPU to the
# first painted frame, memory once it is up, and the size of zorvan.exe. Prints every start, then
# a table of medians and ratios. Figures, never verdicts. Usage: scripts/bench-windows.sh [STARTS]
set -euo pipefail
cd "$(dirname "$0")/.."
starts=${1:-11}
scripts/deps.sh

# The Windows tree, and the first-frame probe, an X program, from a Linux tree.
cmake -S . -B build-bench-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/MingwToolchain.cmake \
  -DCMAKE_BUILD_TYPE=Release -DZORVAN_TESTS=OFF >/dev/null
cmake --build build-bench-windows --target zorvan bench_minimal_window
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVAN_TESTS=OFF >/dev/null
cmake --build build-bench --target bench_first_frame
game=build-bench-windows/zorvan.exe
minimal=build-bench-windows/bench/windows/bench_minimal_window.exe
probe=build-bench/bench/bench_first_frame

# shellcheck source=tests/support/wine_prefix.sh
source tests/support/wine_prefix.sh
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
session=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$session" ] && WINEPREFIX=$session wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

wine_prefix_ready "$PWD/build-bench-windows/wine-prefix"
session=$work/wine-prefix
wine_session_prefix "$PWD/build-bench-windows/wine-prefix" "$session"
wine_environment "$session"
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
# Both programs start into a running session: its server, services and desktop are Wine's
# start-up, not theirs.
wineserver -p
wine cmd /c exit >/dev/null 2>&1

median() { sort -g | awk '{v[NR] = $1} END {if (NR) print v[int((NR + 1) / 2)]}'; }
# CPU nanoseconds of every thread of a process so far, from the scheduler's own accounting.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{n += $1} END {print n + 0}'; }
# Waits until a process has used no CPU for 200 ms, for at most five seconds.
settle() {
  local before after
  for _ in $(seq 25); do
    before=$(cpu_ns "$1")
    sleep 0.2
    after=$(cpu_ns "$1")
    [ "$before" = "$after" ] && return 0
  done
}

# One start: program, title. Prints milliseconds to mapped and to the first frame, CPU
# milliseconds to the first frame, then once it has settled private, anonymous and PSS KiB.
once() {
  local start shown cpu memory id
  start=$(date +%s%N)
  wine "$1" >/dev/null 2>&1 &
  app_pid=$!
  shown=$("$probe" "$2" "$start")
  cpu=$(cpu_ns "$app_pid")
  settle "$app_pid"
  memory=$(awk '/^Private_(Clean|Dirty):/ {p += $2} /^Anonymous:/ {a = $2} /^Pss:/ {s = $2}
    END {print p, a, s}' "/proc/$app_pid/smaps_rollup")
  id=$(xdotool search --onlyvisible --name "^$2\$" | head -n1)
  xdotool windowfocus --sync "$id" key Escape
  wait "$app_pid" || true
  app_pid=""
  echo "$shown $((cpu / 1000)) $memory" | awk '{printf "%s %s %.1f %s %s %s\n", $1, $2, $3 / 1000, $4, $5, $6}'
}

echo "== $starts starts of each, in turn, after one of each to warm up"
once "$game" Zorvan >/dev/null
once "$minimal" Minimal >/dev/null
echo "program mapped_ms frame_ms cpu_ms private_kib anonymous_kib pss_kib"
for ((i = 0; i < starts; i++)); do
  echo "game $(once "$game" Zorvan | tee -a "$work/game")"
  echo "minimal $(once "$minimal" Minimal | tee -a "$work/minimal")"
done

column_median() { awk -v c="$2" '{print $c}' "$work/$1" | median; }
row() {
  local g m
  g=$(column_median game "$2")
  m=$(column_median minimal "$2")
  awk -v name="$1" -v g="$g" -v m="$m" -v unit="$3" \
    'BEGIN {printf "| %s (median of '"$starts"') | %s %s (minimal %s %s, %.2f x, %+g %s) |\n", name, g, unit, m, unit, g / m, g - m, unit}'
}
echo
echo "| figure | measured |"
echo "|---|---|"
row "CPU of the .exe's process to its first painted frame" 3 ms
row "start to first painted frame" 2 ms
row "private memory after the first frame" 4 KiB
row "anonymous memory after the first frame" 5 KiB
row "PSS after the first frame" 6 KiB
echo "| size of zorvan.exe | $(stat -c %s "$game") bytes (minimal $(stat -c %s "$minimal") bytes) |"

#!/usr/bin/env bash
# In a sanitizer build: plays the real game through all three screens, a drag and some solver
# playback, quits with the Quit button, and finds no leak of ours in LeakSanitizer's report.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u
here=$(dirname "$0")
# shellcheck source=tests/support/x_session.sh
source "$here/../support/x_session.sh"
# shellcheck source=tests/support/gestures.sh
source "$here/../support/gestures.sh"

zorvan="$1"
sources="$2"
start_xvfb
# No suppressions at all: the log is judged by check_leak_log.sh. Full unwinding and deep stacks,
# so that a frame of ours below a system library without frame pointers is not lost.
export LSAN_OPTIONS="exitcode=0"
export ASAN_OPTIONS="detect_leaks=1:log_path=$work/asan:fast_unwind_on_malloc=0:malloc_context_size=128"
export G_SLICE=always-malloc

scene_points "$(dirname "$zorvan")/image"
if ! start_game "$zorvan"; then
  fail "no window titled Zorvan appeared"
  cat "$work/game.log"
  finish
fi
geometry "$window"

changed_from() {
  shoot
  [ "$(client_pixel "$1")" != "$2" ]
}

click_client "$new_game_point"
click_client "$level3_point"
# The right peg's base is board background until a disk lands there.
sleep 0.3
shoot
empty_base=$(client_pixel "$right_peg_point")
read -r dx dy <<<"$top_disk_point"
read -r tx ty <<<"$right_peg_point"
xdo mousemove $((X + 1 + dx)) $((Y + 1 + dy))
xdo mousedown 1
for step in 1 2 3 4; do
  xdo mousemove $((X + 1 + dx + (tx - dx) * step / 4)) $((Y + 1 + dy + (ty - dy) * step / 4))
  sleep 0.05
done
xdo mouseup 1
if wait_for 3 changed_from "$right_peg_point" "$empty_base"; then pass "a disk dragged onto the right peg"; else fail "the drag left the right peg empty"; fi

click_client "$auto_solve_point"
sleep 0.5
click_client "$back_point"
sleep 0.3
click_client "$quit_point"
end_status 5
if [ "$status" = 0 ]; then pass "Quit ends the game with status 0"; else fail "Quit: $status"; fi

logs=("$work"/asan.*)
if [ ! -e "${logs[0]}" ]; then
  pass "no sanitizer report at all"
elif bash "$here/../support/check_leak_log.sh" "$sources" "$zorvan" "${logs[@]}" >"$work/leaks.txt"; then
  pass "$(tail -n1 "$work/leaks.txt")"
else
  fail "leaks of ours:"
  cat "$work/leaks.txt"
fi
finish

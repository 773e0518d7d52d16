#!/usr/bin/env bash
# In a sanitizer build: plays the real game through all three screens, a drag and some solver
# playback, quits with the Quit button, and finds no leak of ours in LeakSanitizer's report.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u
here=$(dirname "$0")
# shellcheck source=tests/support/game_window.sh
source "$here/../support/game_window.sh"

zorvan="$1"
sources="$2"
layout_tool="$3"
start_xvfb
# No suppressions at all: the log is judged by check_leak_log.sh. Full unwinding and deep stacks,
# so that a frame of ours below a system library without frame pointers is not lost. Set before
# the layout is read, so that the layout tool's leaks are judged with the game's.
export LSAN_OPTIONS="exitcode=0"
export ASAN_OPTIONS="detect_leaks=1:log_path=$work/asan:fast_unwind_on_malloc=0:malloc_context_size=128"
export G_SLICE=always-malloc

read_layout "$layout_tool" 3 || finish
open_game "$zorvan"

# Each step waits for what the last one showed, so that every screen is really gone through.
separator=$(centre separator)
right_base=$(centre disk1_peg2_slot0)
click_and_wait_change new_game level3 || fail "New Game did not show the levels"
click_on level3
wait_for 3 shows "$separator" "${colour[separator]}" || fail "level 3 did not show the game screen"
drag_client "$(centre disk1_peg0_slot2)" "$right_base"
if wait_for 3 shows "$right_base" "${layout[disk1_colour]}"; then pass "a disk dragged onto the right peg"; else fail "the drag left the right peg empty"; fi

# Some playback: the solver soon takes the dragged disk off the right peg's base.
click_on auto_solve
wait_for 3 shows_other_than "$right_base" "${layout[disk1_colour]}" || fail "the solver moved nothing"
click_on back
wait_for 3 shows_other_than "$separator" "${colour[separator]}" || fail "back did not leave the game screen"
click_on quit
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

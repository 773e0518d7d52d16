#!/usr/bin/env bash
# Runs the real game on an Xvfb of its own and checks the window: size and place, frame, shape
# and title strip, moving by the title strip, the system menu, the keys that end the game, and
# starting without a display.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u

zorvan="$1"
# shellcheck source=tests/support/game_window.sh
source "$(dirname "$0")/../support/game_window.sh"
start_xvfb
display_number=${DISPLAY#:}

focus() { xdo windowfocus --sync "$window"; }

# --- Size, place, frame, shape and title strip.
open_game "$zorvan"
if [ "$WIDTH" = 488 ] && [ "$HEIGHT" = 302 ]; then pass "488 x 302"; else fail "size ${WIDTH}x${HEIGHT}"; fi
if [ "$X" = $(((1024 - 488) / 2)) ] && [ "$Y" = $(((768 - 302) / 2)) ]; then
  pass "centred"
else
  fail "placed at $X,$Y, not centred"
fi

shoot_painted
check_pixel() {
  local what=$1 x=$2 y=$3 expected=$4
  local got
  got=$(pixel $((X + x)) $((Y + y)))
  if [ "$got" = "$expected" ]; then pass "$what"; else fail "$what: ($x, $y) is $got, not $expected"; fi
}
check_pixel "left frame black" 0 150 "${colour[outline]}"
check_pixel "bottom frame black" 240 300 "${colour[outline]}"
check_pixel "title strip tan" $((1 + 400)) $((1 + 2)) "${colour[title_strip]}"
# The white root shows through where the rounded shape cuts the corners.
check_pixel "top-left corner cut off" 0 0 FFFFFF
check_pixel "bottom-right corner cut off" 487 301 FFFFFF
# The shape ends with the outline: the root shows just outside it at the right and bottom.
check_pixel "root just right of the outline" 487 150 FFFFFF
check_pixel "root just below the outline" 240 301 FFFFFF
# The outline is one pixel wide on every side: black on the edge, not black one pixel inside.
check_not_black() {
  local what=$1 x=$2 y=$3
  local got
  got=$(pixel $((X + x)) $((Y + y)))
  if [ "$got" != "${colour[outline]}" ]; then pass "$what"; else fail "$what: ($x, $y) is black"; fi
}
for edge in "left 0 150 1 150" "right 486 150 485 150" "top 240 0 240 1" "bottom 240 300 240 299"; do
  read -r side ox oy ix iy <<<"$edge"
  check_pixel "$side outline black" "$ox" "$oy" "${colour[outline]}"
  check_not_black "$side outline one pixel wide" "$ix" "$iy"
done

# --- Idle: with no timer set, the main loop sleeps with no deadline, and nothing wakes the game.
# Decided over two seconds watched from when the loop is seen asleep; the first wake-up fails it.
if wait_idle 3; then pass "the main loop sleeps with no deadline"; else fail "the main loop never slept without a deadline: $(cat /proc/"$game"/syscall)"; fi
before=$(context_switches "$game")
if stays_asleep "$game" 2; then
  pass "idle without wake-ups"
else
  fail "woke while idling: $(($(context_switches "$game") - before)) context switches, $(cat /proc/"$game"/syscall)"
fi

# --- A left drag in the title strip moves the window by the drag.
x0=$X
y0=$Y
drag_title_strip "$x0" "$y0"
moved() {
  geometry "$window"
  [ "$X" = $((x0 + 50)) ] && [ "$Y" = $((y0 + 40)) ]
}
if wait_for 2 moved; then pass "dragging the title strip moves the window"; else fail "window at $X,$Y after a drag of 50,40 from $x0,$y0"; fi

# --- The system menu: a right click on the caption and Alt+Space open it; Escape closes it
# without ending the game; its Close entry ends the game.
geometry "$window"
menu_covers() {
  shoot
  [ "$(pixel "$1" "$2")" != "${colour[title_strip]}" ]
}
strip_clear() {
  shoot
  [ "$(pixel "$1" "$2")" = "${colour[title_strip]}" ]
}
# Right of the title text, where the strip is plain tan; the menu opens down and right of it.
px=$((X + 1 + 330))
py=$((Y + 1 + 5))
xdo mousemove $px $py
xdo click 3
if wait_for 3 menu_covers $((px + 20)) $((py + 8)); then pass "right click on the caption opens the system menu"; else fail "no system menu after a right click on the caption"; fi
xdo key Escape
if wait_for 3 strip_clear $((px + 20)) $((py + 8)) && game_goes_on; then pass "Escape closes the menu, not the game"; else fail "the menu did not close, or the game ended"; fi

focus
xdo key alt+space
if wait_for 3 menu_covers $((X + 40)) $((Y + 10)); then pass "Alt+Space opens the system menu"; else fail "no system menu after Alt+Space"; fi
xdo key c
end_status 2
if [ "$status" = 0 ]; then pass "Close in the system menu ends with status 0"; else fail "Close in the system menu: $status"; fi

# --- Keys that end the game, each within 2 seconds and with status 0.
for key in Escape Return alt+F4; do
  start_game "$zorvan" "for the $key run" || continue
  focus
  xdo key "$key"
  end_status 2
  if [ "$status" = 0 ]; then pass "$key ends the game with status 0"; else fail "$key: $status"; fi
done

# --- No display: one line on stderr and a plain failure, no crash.
for display in "" ":$((display_number + 500))"; do
  DISPLAY="$display" timeout 10 "$zorvan" 2>"$work/stderr" >/dev/null
  status=$?
  line=$(head -n1 "$work/stderr")
  if [ "$status" -ge 1 ] && [ "$status" -lt 126 ] && [[ "$line" == "zorvan: cannot open display"* ]] &&
    [ "$(wc -l <"$work/stderr")" -eq 1 ]; then
    pass "no display ('$display'): $line"
  else
    fail "no display ('$display'): status $status, stderr: $(cat "$work/stderr")"
  fi
done

finish

#!/usr/bin/env bash
# The disk in hand lives as long as its button, in the real window on an Xvfb of its own: a drag
# whose release the window menu or the help box takes, and a right-button drag carried out of
# the window, each end with the disk back on its peg, and a later click lands nothing.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u

zorvan="$1"
layout_tool="$2"
# shellcheck source=tests/support/game_window.sh
source "$(dirname "$0")/../support/game_window.sh"
open_session "$layout_tool" 5
# No handler for the help page, so F1 shows the box: the data folders the desktop's
# applications stand in are empty for the game.
export XDG_DATA_DIRS="$work/no-applications" XDG_DATA_HOME="$work/no-applications"
mkdir -p "$XDG_DATA_HOME"
open_game "$zorvan"
shoot_painted
xdo windowfocus --sync "$window"

# The game screen of a level: its separator shows.
open_level() {
  click_on new_game
  wait_idle 3
  click_on "level$1"
  wait_for 3 shows "$(centre separator)" "${colour[separator]}" || fail "level $1 did not show the game screen"
}
# Disk 1 stands at the top of the left peg, of a stack of n.
disk1_home() { shows "$(centre "disk1_peg0_slot$(($1 - 1))")" "${layout[disk1_colour]}"; }
# After what took the drag (its name), with the pointer back over the board and no button held:
# disk 1 is home in a game of the given disks, and a later click over the given slot lands nothing.
ended_the_drag() {
  local what=$1 disks=$2 slot=$3 px py
  point_at "300 200"
  point_at "320 210"
  if wait_for 3 disk1_home "$disks"; then
    pass "$what ends the drag: disk 1 is back on its peg"
  else
    fail "after $what disk 1 is not on its peg"
  fi
  read -r px py <<<"$(centre "$slot")"
  click_client "$px $((py - 20))"
  wait_idle 3
  if disk1_home "$disks"; then pass "a later click over $slot lands nothing"; else fail "a later click after $what moved disk 1"; fi
}

# --- Level 5: the top disk held, the window menu opens and takes the release.
open_level 5
read -r dx dy <<<"$(centre disk1_peg0_slot4)"
point_at "$dx $dy"
xdo mousedown 1
point_at "120 150"
point_at "150 140"
shoot
corner="40 60"
bar=$(client_pixel "$corner")
xdo key alt+space
if wait_for 3 shows_other_than "$corner" "$bar"; then pass "Alt+Space opens the window menu over the game"; else fail "Alt+Space opened no menu"; fi
point_at "350 150"
xdo mouseup 1
xdo key Escape
wait_for 3 shows "$corner" "$bar" || fail "Escape left the menu open"
ended_the_drag "the window menu" 5 disk1_peg2_slot0

# --- The same drag, and F1 shows the help box, which takes the release.
read -r dx dy <<<"$(centre disk1_peg0_slot4)"
point_at "$dx $dy"
xdo mousedown 1
point_at "120 150"
point_at "150 140"
xdo key F1
if wait_for 5 find_named '^Help$'; then pass "F1 shows the help box"; else fail "F1 showed no help box"; fi
box=$found
point_at "350 150"
xdo mouseup 1
if [ -n "$box" ]; then
  xdo windowfocus --sync "$box"
  xdo key Return
fi
box_gone() { ! find_named '^Help$'; }
wait_for 3 box_gone || fail "Enter left the help box open"
xdo windowfocus --sync "$window"
ended_the_drag "the help box" 5 disk1_peg2_slot0

# --- Level 4: a right-button drag carried past the window's right edge.
read_layout "$layout_tool" 4 || finish
click_on back
wait_idle 3
open_level 4
read -r dx dy <<<"$(centre disk1_peg0_slot3)"
point_at "$dx $dy"
xdo mousedown 3
for ((x = dx; x <= 560; x += 20)); do
  point_at "$x $dy"
  sleep 0.02
done
xdo mouseup 3
ended_the_drag "a right drag out of the window" 4 disk1_peg1_slot0

xdo windowfocus --sync "$window"
escape_ends_cleanly
finish

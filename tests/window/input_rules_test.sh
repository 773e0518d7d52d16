#!/usr/bin/env bash
# The same rules whichever input acts, in the real window on an Xvfb of its own: a slow right
# click on the title strip leaves the window menu open, the first Space only shows the focus,
# and playback started by a key while the mouse holds a disk puts that disk back and plays alone.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u

zorvan="$1"
layout_tool="$2"
# shellcheck source=tests/support/game_window.sh
source "$(dirname "$0")/../support/game_window.sh"
open_session "$layout_tool" 6
open_game "$zorvan"

# --- A right click held most of a second on the title strip: the menu opens at the release and
# stays.
tan=${colour[title_strip]}
menu_covers() { shows_other_than "$1" "$tan"; }
strip_clear() { shows "$1" "$tan"; }
point_at "330 5"
xdo mousedown 3
sleep 0.8
xdo mouseup 3
if wait_for 3 menu_covers "350 13"; then pass "a slow right click on the title strip leaves the menu open"; else fail "no menu after a slow right click on the title strip"; fi
xdo key Escape
wait_for 3 strip_clear "350 13" || fail "Escape left the menu open"

# --- The first Space shows the focus on New Game, its ring's outer line black; the next Space
# acts on it.
xdo windowfocus --sync "$window"
read -r l t r b <<<"${layout[new_game]}"
ring="$((l - 2)) $(((t + b) / 2))"
point_at "470 280"
wait_idle 3
xdo key space
if wait_for 3 shows "$ring" 000000; then pass "the first Space shows the focus ring on New Game"; else fail "the first Space showed no ring: $(client_pixel "$ring")"; fi
level_shown() { shows_other_than "$(centre level4)" "$1"; }
before=$(client_pixel "$(centre level4)")
xdo key space
if wait_for 3 level_shown "$before"; then pass "the next Space opens the levels"; else fail "the second Space did not open the levels"; fi

# --- Six disks; the mouse holds the top disk while the keys start playback (the first Tab shows
# the focus on the board, two Shift+Tabs back is auto-solve); the release over the right peg
# lands nothing, and playback ends with every disk on the right peg.
click_on level6
separator=$(centre separator)
wait_for 3 shows "$separator" "${colour[separator]}" || fail "level 6 did not show the game screen"
disk_colour() { echo "${layout[disk$1_colour]}"; }
read -r dx dy <<<"$(centre disk1_peg0_slot5)"
point_at "$dx $dy"
xdo mousedown 1
point_at "$((dx + 10)) $((dy - 10))"
xdo key Tab shift+Tab shift+Tab space
read -r rx ry <<<"$(centre disk1_peg2_slot0)"
point_at "$rx $((ry - 40))"
xdo mouseup 1
solved() {
  shoot
  local s
  for s in 6 5 4 3 2 1; do
    [ "$(client_pixel "$(centre "disk${s}_peg2_slot$((6 - s))")")" = "$(disk_colour "$s")" ] || return 1
  done
}
if wait_for 10 solved; then pass "playback started during a drag ends with every disk on the right peg"; else fail "playback during a drag did not end solved"; fi

xdo windowfocus --sync "$window"
escape_ends_cleanly
finish

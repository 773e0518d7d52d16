#!/usr/bin/env bash
# The real zorvan.exe under Wine on an Xvfb of its own, by keys alone: the focus shown, a level
# chosen, three disks moved to the right peg with the peg keys and Space, Ctrl+Z, Ctrl+N; then a
# drag whose release the window menu takes ends with the disk back.
# Arguments: the game, the layout tool, the tree's Wine prefix.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u

zorvan="$1"
layout_tool="$2"
prefix="$3"
support="$(dirname "$0")/../support"
# shellcheck source=tests/support/wine_window.sh
source "$support/wine_window.sh"
open_session "$layout_tool" 3
wine_window_session "$prefix"
open_game "$zorvan"
shoot_painted || fail "the title strip never showed its tan"


# --- The menu by keys: the first Space shows the focus ring on New Game, the next opens the
# levels, whose focus starts on level 3; Down moves it to level 4 and Up back, Space starts it.
point_at "470 280"
xdo windowfocus --sync "$window"
read -r l t r b <<<"${layout[new_game]}"
ring="$((l - 2)) $(((t + b) / 2))"
xdo key space
if wait_for 3 shows "$ring" 000000; then pass "the first Space shows the focus ring on New Game"; else fail "the first Space showed no ring: $(client_pixel "$ring")"; fi
shoot
level4_idle=$(client_pixel "$(centre level4)")
xdo key space
if wait_for 3 shows_other_than "$(centre level4)" "$level4_idle"; then pass "Space on New Game opens the levels"; else fail "Space on New Game did not open the levels"; fi
shoot
level4_idle=$(client_pixel "$(centre level4)")
read -r l t r b <<<"${layout[level4]}"
ring4="$((l - 2)) $(((t + b) / 2))"
xdo key Down
if wait_for 3 shows "$ring4" 000000; then pass "Down moves the focus to level 4"; else fail "Down did not move the focus to level 4: $(client_pixel "$ring4")"; fi
xdo key Up space
if wait_for 3 on_game_screen && wait_for 3 disks_at "3 0 0" "2 0 1" "1 0 2"; then
  pass "Up and Space start level 3"
else
  fail "Up and Space did not start a game of three disks"
fi

# --- Seven moves by the peg keys and Space: each lifts from the peg chosen and drops on the next.
move() { xdo key "$1" space "$2" space; }
move 1 3
if wait_for 3 disks_at "1 2 0" "2 0 1" "3 0 0"; then pass "1 Space 3 Space moves disk 1 to the right peg"; else fail "the first move by keys did not land"; fi
# A refusal by keys: disk 2 cannot go onto disk 1, and the refused disk leaves the hand.
move 1 3
if wait_for 3 disks_at "1 2 0" "2 0 1" "3 0 0" && game_goes_on && disks_at "1 2 0" "2 0 1" "3 0 0"; then
  pass "disk 2 onto disk 1 by keys is refused and goes back on the left peg"
else
  fail "a refused move by keys changed the position"
fi
move 1 2
move 3 2
move 1 3
move 2 1
move 2 3
move 1 3
if wait_for 5 disks_at "3 2 0" "2 2 1" "1 2 2"; then pass "the keys alone bring all three disks onto the right peg"; else fail "the disks did not all reach the right peg by keys"; fi
xdo key ctrl+z
if wait_for 3 disks_at "1 0 0" "3 2 0" "2 2 1"; then pass "Ctrl+Z takes the last move back"; else fail "Ctrl+Z did not take the last move back"; fi
shoot
level4_idle=$(client_pixel "$(centre level4)")
xdo key ctrl+n
if wait_for 3 on_menu && wait_for 3 shows_other_than "$(centre level4)" "$level4_idle"; then pass "Ctrl+N leads to the levels"; else fail "Ctrl+N did not lead to the levels"; fi

# --- Five disks: the top one held by the left button while Shift+F10 opens the window menu,
# which takes the release; the disk goes back, and a later click over the right peg lands
# nothing.
read_layout "$layout_tool" 5 || finish
click_on level5
if ! wait_for 3 on_game_screen || ! wait_for 3 disks_at "5 0 0" "1 0 4"; then fail "level 5 did not show five disks on the left peg"; fi
geometry "$window"
shoot
cx=$((X + 1 + 60))
cy=$((Y + 1 + 70))
ground=$(pixel "$cx" "$cy")
corner_covered() { shoot && [ "$(pixel "$cx" "$cy")" != "$ground" ]; }
corner_clear() { shoot && [ "$(pixel "$cx" "$cy")" = "$ground" ]; }
read -r dx dy <<<"$(centre disk1_peg0_slot4)"
point_at "$dx $dy"
xdo mousedown 1
point_at "150 160"
point_at "180 150"
xdo key shift+F10
if wait_for 3 corner_covered; then pass "Shift+F10 opens the window menu during the drag"; else fail "no window menu during the drag"; fi
point_at "400 150"
xdo mouseup 1
xdo key Escape
wait_for 3 corner_clear || fail "Escape left the menu open"
point_at "300 200"
point_at "320 210"
if wait_for 3 disks_at "1 0 4" "5 0 0"; then pass "the menu took the release: disk 1 is back on its peg"; else fail "disk 1 is not back on its peg after the menu took the release"; fi
read -r px py <<<"$(centre disk1_peg2_slot0)"
click_client "$px $((py - 20))"
if game_goes_on && disks_at "1 0 4" "5 0 0"; then pass "a later click over the right peg lands nothing"; else fail "a later click after the menu moved disk 1"; fi

escape_ends_cleanly_under_wine
finish

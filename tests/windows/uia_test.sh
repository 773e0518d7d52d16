#!/usr/bin/env bash
# The real zorvan.exe under Wine, read from outside by a UI Automation client as a screen reader
# reads it with a screen reader said to run: the menu's names and roles, the focus after Tab and
# the arrows, the board's pegs and the disk in hand, and what the game says for a lift, a move by
# keys and one by the mouse, through the live region's text. Wine 8 has no UiaAddEvent for a
# client to hear the game's events by, nor UiaGetPatternProvider for Invoke, nor the bounding
# rectangle's type: those are the provider's unit tests'.
# Arguments: the game, the layout tool, the tree's Wine prefix, the window query (unused here)
# and the UIA client.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u

zorvan="$1"
layout_tool="$2"
prefix="$3"
client="$5"
support="$(dirname "$0")/../support"
# shellcheck source=tests/support/wine_window.sh
source "$support/wine_window.sh"
open_session "$layout_tool" 3
wine_window_session "$prefix"
wine_program "$client" reader on || fail "the session cannot say a screen reader runs"
open_game "$zorvan"
shoot_painted || fail "the title strip never showed its tan"

# The tree as the client prints it: depth, control type, focused, invoke, rectangle, live
# setting, name; tab-separated.
tree() { wine_program "$client" tree Zorvan >"$work/tree" 2>/dev/null; }
# The name of the focused element, and the live region's text.
focused() { awk -F'\t' '$3 == 1 { print $7 }' "$work/tree"; }
status_text() { awk -F'\t' '$6 == 1 { print $7 }' "$work/tree"; }
focus_is() { tree && [ "$(focused)" = "$1" ]; }
says() { tree && [ "$(status_text)" = "$1" ]; }

# --- The menu: the window named after its screen, its four buttons by name, the live region.
wait_for 10 tree || fail "the client found no element for the window"
expected=$'0\t50032\tMain menu\n1\t50000\tNew Game\n1\t50000\tInfo\n1\t50000\tQuit\n1\t50000\tClose\n1\t50020\t'
got=$(awk -F'\t' '{ print $1 "\t" $2 "\t" $7 }' "$work/tree")
if [ "$got" = "$expected" ]; then pass "the menu: the window named Main menu, its four buttons, the status text"; else fail "the menu's tree: $(cat "$work/tree")"; fi
if [ "$(awk -F'\t' '$6 == 1' "$work/tree" | wc -l)" = 1 ] && [ "$(status_text)" = "" ]; then pass "one polite live region, silent so far"; else fail "no single polite live region: $(cat "$work/tree")"; fi
if [ "$(focused)" = "New Game" ]; then pass "New Game has the focus as the menu opens"; else fail "focused as the menu opens: '$(focused)'"; fi

# --- The focus follows Tab and the arrows; with a screen reader said to run, the first key moves
# it as every later one does.
point_at "470 280"
xdo windowfocus --sync "$window"
xdo key Tab
if wait_for 5 focus_is "Info"; then pass "Tab moves the focus to Info"; else fail "after Tab the focus is on '$(focused)'"; fi
xdo key Down
if wait_for 5 focus_is "Quit"; then pass "Down moves the focus to Quit"; else fail "after Down the focus is on '$(focused)'"; fi
xdo key Up Up
if wait_for 5 focus_is "New Game"; then pass "Up twice brings the focus back to New Game"; else fail "after Up Up the focus is on '$(focused)'"; fi

# --- Three disks by keys: the screen's name is said, then a move.
xdo key space
if wait_for 5 focus_is "Level 3"; then pass "Space on New Game: the levels, the focus on Level 3"; else fail "the levels' focus: '$(focused)'"; fi
xdo key space
if wait_for 5 says "Game of 3 disks"; then pass "the game screen says its name"; else fail "the game screen said '$(status_text)'"; fi
# The board: a pane of three pegs named by what stands on them, the focus on the first.
board=$'1\t50033\tBoard\n2\t50007\tPeg 1: 3 disks, 1 on top\n2\t50007\tPeg 2: empty\n2\t50007\tPeg 3: empty'
board_shows() { tree && [ "$(awk -F'\t' '$1 == 2 || $2 == 50033 { print $1 "\t" $2 "\t" $7 }' "$work/tree")" = "$1" ]; }
if board_shows "$board"; then pass "the board: three pegs by what stands on them"; else fail "the board's tree: $(cat "$work/tree")"; fi
xdo key 1 space
lifted=$'1\t50033\tBoard\n2\t50007\tPeg 1: 2 disks, 2 on top\n2\t50007\tPeg 2: empty\n2\t50007\tPeg 3: empty\n2\t50007\tHolding disk 1 from peg 1'
if wait_for 5 board_shows "$lifted" && [ "$(status_text)" = "Holding disk 1 from peg 1" ]; then
  pass "a lift: the disk in hand joins the board, and is said"
else
  fail "after a lift: $(cat "$work/tree")"
fi
xdo key 3 space
if wait_for 5 says "Disk 1 to peg 3"; then pass "a move by keys says Disk 1 to peg 3"; else fail "a move by keys said '$(status_text)'"; fi

# --- A move by the mouse.
drag_client "$(centre disk2_peg0_slot1)" "$(centre disk2_peg1_slot0)"
if wait_for 5 says "Disk 2 to peg 2"; then pass "a drag says Disk 2 to peg 2"; else fail "a drag said '$(status_text)'"; fi

escape_ends_cleanly_under_wine
finish

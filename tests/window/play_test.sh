#!/usr/bin/env bash
# Plays the real game on an Xvfb of its own: the help page handed to the desktop's browser, a
# level of three disks, a disk dragged by hand, the solver's playback to the end, and Quit and the
# close button ending the game. The second argument is the layout tool; with a folder as third
# argument it also writes a screenshot of each screen there.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u

built="$1"
layout_tool="$2"
shots="${3:-}"
# shellcheck source=tests/support/game_window.sh
source "$(dirname "$0")/../support/game_window.sh"
# Where the controls and the pieces of a game of three disks stand, as the game lays them out.
open_session "$layout_tool" 3

# The game runs from a copy in a folder whose name an address must encode: a space and Chinese.
folder="$work/游戏 game"
mkdir -p "$folder"
built_folder=$(dirname "$built")
cp "$built" "$folder/"
cp -r "$built_folder/image" "$built_folder/help" "$folder/"
[ -d "$built_folder/icons" ] && cp -r "$built_folder/icons" "$folder/"
zorvan="$folder/$(basename "$built")"

# --- A stand-in default browser in a home of its own: it writes down what it is asked to open.
home="$work/home"
mkdir -p "$home/data/applications"
cat >"$home/browser.sh" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >>"$home/opened"
EOF
chmod +x "$home/browser.sh"
cat >"$home/data/applications/zorvan-test-browser.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=Test browser
Exec=$home/browser.sh %u
MimeType=text/html;x-scheme-handler/file;
NoDisplay=true
EOF
cat >"$XDG_CONFIG_HOME/mimeapps.list" <<EOF
[Default Applications]
text/html=zorvan-test-browser.desktop
x-scheme-handler/file=zorvan-test-browser.desktop
EOF
export HOME="$home" XDG_DATA_HOME="$home/data"
# Double clicks of a tenth of a second are double clicks however slow the machine.
set_double_click_time 2000

# Disk s's colour.
disk_colour() { echo "${layout[disk$1_colour]}"; }

shot_of_window() { timeout 10 import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$shots/$1"; }

open_game "$zorvan"

# --- Info hands the help page beside the executable to the default browser, and the game goes
# on. GIO may give the handler a local file's path rather than its address; either must name the
# page, and an address opens at the English part in this English session.
click_on info
expected="$folder/help/index.html"
received() {
  local got
  got=$(cat "$home/opened" 2>/dev/null)
  if [[ "$got" == file://* ]]; then
    [[ "$got" == *'#en' ]] || return 0
    got=${got%#en}
    got=${got#file://}
    got=$(printf '%b' "${got//%/\\x}")
  fi
  echo "$got"
}
if wait_for 5 test -s "$home/opened" && [ "$(received)" = "$expected" ]; then
  pass "Info opens the help page beside the game"
else
  fail "Info: the browser got '$(cat "$home/opened" 2>/dev/null)', not '$expected'"
fi
if game_goes_on; then pass "the game goes on after Info"; else fail "the game ended or stopped answering after Info"; fi

# --- A double click on Info opens the page once. A later single click is the sentinel: once its
# page has arrived, a second page from the double click would have arrived before it. It hits
# Info beyond the double-click distance from the double click, so it is a click of its own.
opened_count() { wc -l <"$home/opened" 2>/dev/null || echo 0; }
count_is() { [ "$(opened_count)" -ge "$1" ]; }
before=$(opened_count)
read -r ix iy <<<"$(centre info)"
double_click_client "$ix $iy"
wait_for 5 count_is $((before + 1))
read_double_click
click_client "$((ix + double_click_px + 20)) $iy"
if wait_for 5 count_is $((before + 2)) && [ "$(opened_count)" = $((before + 2)) ]; then
  pass "a double click on Info opens the help page once"
else
  fail "a double click on Info: $(($(opened_count) - before - 1)) pages, not 1"
fi

if [ -n "$shots" ]; then
  point_at "$(centre new_game)"
  # The hover face is painted once the game idles.
  wait_idle 3
  shot_of_window screenshot-menu.png
fi

# --- A double click on New Game, where the first level button will stand: the levels show and
# no game starts. Hovering another level button afterwards is the sentinel that the second press
# and its release have been handled.
read -r lx ly <<<"$(centre level3)"
shoot
level4_before=$(client_pixel "$(centre level4)")
double_click_client "$((lx - 10)) $((ly - 5))"
if wait_for 3 shows_other_than "$(centre level4)" "$level4_before"; then pass "a double click on New Game shows the levels"; else fail "a double click on New Game changed nothing"; fi
shoot
level4_idle=$(client_pixel "$(centre level4)")
point_at "$(centre level4)"
if wait_for 3 shows_other_than "$(centre level4)" "$level4_idle" && ! on_game_screen; then
  pass "the double click's second press starts no game"
else
  fail "a double click on New Game started a game, or the level button did not light up"
fi

# --- The first level: three disks on the left peg.
if [ -n "$shots" ]; then
  point_at "$(centre level6)"
  wait_idle 3
  shot_of_window screenshot-levels.png
fi
click_on level3
if wait_for 3 on_game_screen && wait_for 2 disks_at "3 0 0" "2 0 1" "1 0 2"; then
  pass "level 3: three disks on the left peg"
else
  fail "level 3 did not show three disks on the left peg"
fi

# --- Drag the top disk onto the right peg by hand.
drag_client "$(centre disk1_peg0_slot2)" "$(centre disk1_peg2_slot0)"
if wait_for 2 disks_at "1 2 0" "3 0 0" "2 0 1"; then
  pass "disk 1 dragged onto the right peg ($(disk_colour 1) there)"
else
  fail "disk 1 is not on the right peg after the drag"
fi

# --- The solver plays the rest: every disk ends on the right peg, the other pegs stand bare
# where the smallest disk would stand on them.
click_on auto_solve
if wait_for 5 disks_at "3 2 0" "2 2 1" "1 2 2"; then pass "the solver brings all three disks onto the right peg"; else fail "the disks did not all reach the right peg"; fi
bare=0
for k in 0 1; do
  [ "$(client_pixel "$(centre "disk1_peg${k}_slot0")")" = "${colour[peg]}" ] && bare=$((bare + 1))
done
if [ "$bare" = 2 ]; then pass "left and middle pegs stand bare"; else fail "a disk is left on the left or middle peg"; fi

if [ -n "$shots" ]; then
  # Six disks with the solver halfway through.
  click_on back
  wait_for 3 shows_other_than "$(centre separator)" "${colour[separator]}"
  click_and_wait_change new_game level3
  click_on level6
  wait_for 3 on_game_screen
  click_on auto_solve
  point_at "470 280"
  sleep 1.6
  shot_of_window screenshot-game.png
fi

# --- Back to the menu, then Quit ends the game with status 0.
click_on back
if wait_for 3 shows_other_than "$(centre separator)" "${colour[separator]}"; then pass "back leads to the menu"; else fail "back did not leave the game screen"; fi
click_on quit
end_status 3
if [ "$status" = 0 ]; then pass "Quit ends the game with status 0"; else fail "Quit: $status"; fi

# --- The close button ends it from the game screen too.
if start_game "$zorvan" "for the close-button run"; then
  geometry "$window"
  if click_and_wait_change new_game level3 && click_on level3 && wait_for 3 on_game_screen; then
    click_on close
    end_status 3
    if [ "$status" = 0 ]; then pass "the close button ends the game with status 0"; else fail "close button: $status"; fi
  else
    fail "the close-button run did not reach the game screen"
  fi
fi

finish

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
support="$(dirname "$0")/../support"
# shellcheck source=tests/support/x_session.sh
source "$support/x_session.sh"
# shellcheck source=tests/support/gestures.sh
source "$support/gestures.sh"
# shellcheck source=tests/support/layout.sh
source "$support/layout.sh"
start_xvfb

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
mkdir -p "$home/data/applications" "$home/config"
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
cat >"$home/config/mimeapps.list" <<EOF
[Default Applications]
text/html=zorvan-test-browser.desktop
x-scheme-handler/file=zorvan-test-browser.desktop
EOF
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"

# --- Where the controls and the pieces of a game of three disks stand, as the game lays them out.
if ! read_layout "$layout_tool" 3; then
  fail "no layout from $layout_tool"
  finish
fi
# Disk s standing in slot j of peg k: its client rectangle "l t r b", and its colour.
disk_rect() { echo "${layout[disk$1_peg$2_slot$3]}"; }
disk_colour() { echo "${layout[disk$1_colour]}"; }

# The game screen shows its yellow separator under the bar.
on_game_screen() { shows "$(centre separator)" FFFF24; }
# Every disk of the game stands where the board puts it: disk s in slot j of peg k, for each
# "s k j" given; checked at its centre and two inner corners.
disks_at() {
  shoot
  local placed s k j l t r b colour
  for placed in "$@"; do
    read -r s k j <<<"$placed"
    read -r l t r b <<<"$(disk_rect "$s" "$k" "$j")"
    colour=$(disk_colour "$s")
    for xy in "$(((l + r) / 2)) $(((t + b) / 2))" "$l $t" "$((r - 1)) $((b - 1))"; do
      [ "$(client_pixel "$xy")" = "$colour" ] || return 1
    done
  done
}
shot_of_window() { timeout 10 import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$shots/$1"; }

if ! start_game "$zorvan"; then
  fail "no window titled Zorvan appeared"
  cat "$work/game.log"
  finish
fi
geometry "$window"

# --- Info hands the help page beside the executable to the default browser, and the game goes
# on. GIO may give the handler a local file's path rather than its address; either must name the
# page.
click_on info
expected="$folder/help/index.html"
received() {
  local got
  got=$(cat "$home/opened" 2>/dev/null)
  if [[ "$got" == file://* ]]; then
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

if [ -n "$shots" ]; then
  point_at "$(centre new_game)"
  # The hover face is painted once the game idles.
  wait_idle 3
  shot_of_window screenshot-menu.png
fi

# --- New Game, then the first level: three disks on the left peg. The level buttons answer only
# if Info left the menu in place.
if click_and_wait_change new_game level3; then pass "New Game, still on the menu after Info, shows the levels"; else fail "New Game changed nothing"; fi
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
peg_colour=AD8F03
bare=0
for k in 0 1; do
  [ "$(client_pixel "$(centre "disk1_peg${k}_slot0")")" = "$peg_colour" ] && bare=$((bare + 1))
done
if [ "$bare" = 2 ]; then pass "left and middle pegs stand bare"; else fail "a disk is left on the left or middle peg"; fi

if [ -n "$shots" ]; then
  # Six disks with the solver halfway through.
  click_on back
  wait_for 3 shows_other_than "$(centre separator)" FFFF24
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
if wait_for 3 shows_other_than "$(centre separator)" FFFF24; then pass "back leads to the menu"; else fail "back did not leave the game screen"; fi
click_on quit
end_status 3
if [ "$status" = 0 ]; then pass "Quit ends the game with status 0"; else fail "Quit: $status"; fi

# --- The close button ends it from the game screen too.
if start_game "$zorvan"; then
  geometry "$window"
  if click_and_wait_change new_game level3 && click_on level3 && wait_for 3 on_game_screen; then
    click_on close
    end_status 3
    if [ "$status" = 0 ]; then pass "the close button ends the game with status 0"; else fail "close button: $status"; fi
  else
    fail "the close-button run did not reach the game screen"
  fi
else
  fail "no window for the close-button run"
fi

finish

#!/usr/bin/env bash
# Plays the real game on an Xvfb of its own: the help page handed to the desktop's browser, a
# level of three disks, a disk dragged by hand, the solver's playback to the end, and Quit and the
# close button ending the game. With a folder as second argument it also writes a screenshot of
# each screen there.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u

built="$1"
shots="${2:-}"
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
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

# --- The layout, worked out as the game does from the client size and its artwork's sizes.
size_of() { identify -format "%w %h" "$folder/image/$1"; }
read -r bw bh <<<"$(size_of img_btn_normal.png)"
read -r aw ah <<<"$(size_of img_ai.jpg)"
read -r cw ch <<<"$(size_of img_close.gif)"
W=485
H=299
hw=$((bw / 2))
hh=$((bh / 2))
xm=$(((W - bw) / 2))
ym=$(((H - 30) / 5 + 30))
step=$((bh + ((3 * H) / 5 - 3 * bh) / 2))
x1=$((W / 4))
y0=$(((H - 30) / 5 + 30))
colStep=$((W / 2 - hw))
rowStep=$((hh + ((3 * H) / 5 - 5 * hh) / 4))
xb=$(((W - hw) / 2))

# Centres of the buttons, client coordinates.
new_game=("$((xm + bw / 2))" "$((ym + bh / 2))")
info=("$((xm + bw / 2))" "$((ym + step + bh / 2))")
quit=("$((xm + bw / 2))" "$((ym + 2 * step + bh / 2))")
back=("$((xb + hw / 2))" "$((33 + hh / 2))")
auto_solve=("$((30 + aw / 2))" "$((35 + ah / 2))")
close=("$((W - 4 - cw / 2))" "$((6 + ch / 2))")
# Level button i (0 to 9) starts i + 3 disks.
level() {
  local column=$(($1 / 5)) row=$(($1 % 5))
  echo "$((x1 + column * colStep + hw / 2)) $((y0 + row * rowStep + hh / 2))"
}

# The board of n disks: pegs at px[k], bases at y py, disks dh high and s x unit wide.
board_top=101
board() {
  n=$1
  local w=$W h=$((H - board_top))
  unit=$((w / (3 * n)))
  dh=$((((3 * h) / 4) / n))
  px=($((w / 6)) $((w / 2)) $(((5 * w) / 6)))
  py=$(((7 * h) / 8))
}
# The client rectangle of disk s standing in slot j of peg k: l t r b.
disk_rect() {
  local s=$1 k=$2 j=$3
  local x=${px[$k]} y=$((py - j * dh)) half=$((s * unit / 2))
  echo "$((x - half)) $((board_top + y - 2 * (dh / 2))) $((x + half)) $((board_top + y))"
}
disk_colour() {
  local i=$(($1 - 1))
  printf '%02X%02X%02X' $(((20 * i + 30) % 256)) $(((8 * i + 128) % 256)) 255
}

# Screen point of a client point of the game window.
sx() { echo $((X + 1 + $1)); }
sy() { echo $((Y + 1 + $1)); }
point() { xdo mousemove "$(sx "$1")" "$(sy "$2")"; }
click() {
  point "$1" "$2"
  sleep 0.05
  xdo click 1
}
client_pixel() { pixel "$(sx "$1")" "$(sy "$2")"; }

# The game screen shows its yellow separator under the bar.
on_game_screen() {
  shoot
  [ "$(client_pixel 10 100)" = FFFF24 ]
}
# Waits for a client pixel to change from what it was.
changed() {
  shoot
  [ "$(client_pixel "$1" "$2")" != "$3" ]
}
click_and_wait_change() {
  local x=$1 y=$2 watch_x=$3 watch_y=$4
  shoot
  local before
  before=$(client_pixel "$watch_x" "$watch_y")
  click "$x" "$y"
  wait_for 3 changed "$watch_x" "$watch_y" "$before"
}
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
      # shellcheck disable=SC2086
      [ "$(client_pixel $xy)" = "$colour" ] || return 1
    done
  done
}
shot_of_window() { timeout 10 import -window root -crop "488x302+$X+$Y" +repage "$shots/$1"; }

if ! start_game "$zorvan"; then
  fail "no window titled Zorvan appeared"
  cat "$work/game.log"
  finish
fi
geometry "$window"

# --- Info hands the help page beside the executable to the default browser; the menu stays.
# GIO may give the handler a local file's path rather than its address; either must name the
# page.
click "${info[@]}"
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
if ! is_gone && ! on_game_screen; then pass "the game goes on after Info"; else fail "the game ended or left the menu after Info"; fi

# --- A double click on Info opens the page once. A later single click is the sentinel: once its
# page has arrived, a second page from the double click would have arrived before it.
opened_count() { wc -l <"$home/opened" 2>/dev/null || echo 0; }
count_is() { [ "$(opened_count)" -ge "$1" ]; }
before=$(opened_count)
point "${info[@]}"
xdo click --repeat 2 --delay 100 1
# Beyond the desktop's double-click time (400 ms unless the settings say otherwise).
wait_for 5 count_is $((before + 1))
sleep 0.5
xdo click 1
if wait_for 5 count_is $((before + 2)) && [ "$(opened_count)" = $((before + 2)) ]; then
  pass "a double click on Info opens the help page once"
else
  fail "a double click on Info: $(($(opened_count) - before - 1)) pages, not 1"
fi

if [ -n "$shots" ]; then
  point "${new_game[@]}"
  sleep 0.3
  shot_of_window screenshot-menu.png
fi

# --- A double click on New Game, where the first level button will stand: the levels show and
# no game starts. Hovering another level button afterwards is the sentinel that the second press
# and its release have been handled.
read -r lx ly <<<"$(level 0)"
read -r l1x l1y <<<"$(level 1)"
shoot
level1_before=$(client_pixel "$l1x" "$l1y")
point $((lx - 10)) $((ly - 5))
xdo click --repeat 2 --delay 100 1
if wait_for 3 changed "$l1x" "$l1y" "$level1_before"; then pass "a double click on New Game shows the levels"; else fail "a double click on New Game changed nothing"; fi
shoot
level1_idle=$(client_pixel "$l1x" "$l1y")
point "$l1x" "$l1y"
if wait_for 3 changed "$l1x" "$l1y" "$level1_idle" && ! on_game_screen; then
  pass "the double click's second press starts no game"
else
  fail "a double click on New Game started a game, or the level button did not light up"
fi

# --- The first level: three disks on the left peg.
if [ -n "$shots" ]; then
  read -r hx hy <<<"$(level 3)"
  point "$hx" "$hy"
  sleep 0.3
  shot_of_window screenshot-levels.png
fi
click "$lx" "$ly"
board 3
if wait_for 3 on_game_screen && wait_for 2 disks_at "3 0 0" "2 0 1" "1 0 2"; then
  pass "level 3: three disks on the left peg"
else
  fail "level 3 did not show three disks on the left peg"
fi

# --- Drag the top disk onto the right peg by hand.
read -r l t r b <<<"$(disk_rect 1 0 2)"
point $(((l + r) / 2)) $(((t + b) / 2))
xdo mousedown 1
for ((i = 1; i <= 8; i++)); do
  point $(((l + r) / 2 + i * (px[2] - px[0]) / 8)) $(((t + b) / 2 + i * 10))
  sleep 0.03
done
xdo mouseup 1
if wait_for 2 disks_at "1 2 0" "3 0 0" "2 0 1"; then
  pass "disk 1 dragged onto the right peg ($(disk_colour 1) there)"
else
  fail "disk 1 is not on the right peg after the drag"
fi

# --- The solver plays the rest: every disk ends on the right peg, the other pegs stand bare.
click "${auto_solve[@]}"
if wait_for 5 disks_at "3 2 0" "2 2 1" "1 2 2"; then pass "the solver brings all three disks onto the right peg"; else fail "the disks did not all reach the right peg"; fi
peg_colour=AD8F03
bare=0
for k in 0 1; do
  [ "$(client_pixel "${px[$k]}" $((board_top + py - dh / 2)))" = "$peg_colour" ] && bare=$((bare + 1))
done
if [ "$bare" = 2 ]; then pass "left and middle pegs stand bare"; else fail "a disk is left on the left or middle peg"; fi

if [ -n "$shots" ]; then
  # Six disks with the solver halfway through.
  click "${back[@]}"
  sleep 0.3
  click "${new_game[@]}"
  sleep 0.3
  read -r lx ly <<<"$(level 3)"
  click "$lx" "$ly"
  sleep 0.3
  click "${auto_solve[@]}"
  point 470 280
  sleep 1.6
  shot_of_window screenshot-game.png
fi

# --- Back to the menu, then Quit ends the game with status 0.
click "${back[@]}"
if wait_for 3 changed 10 100 FFFF24; then pass "back leads to the menu"; else fail "back did not leave the game screen"; fi
click "${quit[@]}"
end_status 3
if [ "$status" = 0 ]; then pass "Quit ends the game with status 0"; else fail "Quit: $status"; fi

# --- The close button ends it from the game screen too.
if start_game "$zorvan"; then
  geometry "$window"
  click "${new_game[@]}"
  sleep 0.3
  read -r lx ly <<<"$(level 0)"
  click "$lx" "$ly"
  wait_for 3 on_game_screen
  click "${close[@]}"
  end_status 3
  if [ "$status" = 0 ]; then pass "the close button ends the game with status 0"; else fail "close button: $status"; fi
else
  fail "no window for the close-button run"
fi

finish

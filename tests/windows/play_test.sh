#!/usr/bin/env bash
# Plays the real zorvan.exe under Wine on an Xvfb of its own: the help page handed to the
# system's handler by Info and F1, Chinese text drawn, a disk dragged onto a peg and a move onto
# a smaller disk refused, and the solver playing six disks to the end at its pace.
# Arguments: the game, the layout tool, the tree's Wine prefix. With ZORVAN_TEST_SCREENSHOTS
# naming a folder it keeps a shot of the menu, the level choice and a game there.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u

built="$1"
layout_tool="$2"
prefix="$3"
shots="${ZORVAN_TEST_SCREENSHOTS:-}"
support="$(dirname "$0")/../support"
# shellcheck source=tests/support/wine_window.sh
source "$support/wine_window.sh"
open_session "$layout_tool" 3
wine_window_session "$prefix"

# The game runs from a copy in a folder whose name its address must encode: a space and Chinese.
folder="$work/游戏 game"
mkdir -p "$folder"
built_folder=$(dirname "$built")
cp "$built" "$folder/"
for part in image help icons; do
  [ -d "$built_folder/$part" ] && cp -r "$built_folder/$part" "$folder/"
done
zorvan="$folder/$(basename "$built")"

# --- The system's handler for web pages: .html is an htmlfile, as on every Windows, and Wine's
# browser hands what it opens to a recording script.
recorder="$wine_session/record-browser.sh"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$work/opened" >"$recorder"
chmod +x "$recorder"
if ! wine_program reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null ||
  ! wine_program reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$recorder" /f >/dev/null; then
  fail "cannot set the page handler in the prefix"
fi

open_game "$zorvan"
shoot_painted || fail "the title strip never showed its tan"
[ -n "$shots" ] && mkdir -p "$shots"
shot_of_window() { [ -z "$shots" ] || timeout 10 import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$shots/$1"; }

# --- Chinese text: the Han half of Info's label ("说  明", left of "Info") holds glyph-like
# dark strokes: enough of them, over many rows and columns, and inside their own bounding box,
# which neither a blank nor the hollow box of a missing glyph has.
point_at "470 280"
shoot
read -r l t r b <<<"${layout[info]}"
han_strokes() {
  local x0=$((X + 1 + l + 8)) y0=$((Y + 1 + t + 6)) w=$(((r - l) / 2 - 20)) h=$((b - t - 12))
  convert "$work/shot.png" -crop "${w}x$h+$x0+$y0" +repage -colorspace gray -depth 8 txt:- |
    awk -F'[,: ]+' '/^[0-9]/ { v = $0; sub(/.*gray\(/, "", v); sub(/[%)].*/, "", v);
        if (v + 0 < 35) { n++; x[n] = $1; y[n] = $2; rows[$2] = 1; cols[$1] = 1 } }
      END { if (n == 0) { print 0, 0, 0, 0; exit }
        minx = maxx = x[1]; miny = maxy = y[1]
        for (i = 1; i <= n; i++) { if (x[i] < minx) minx = x[i]; if (x[i] > maxx) maxx = x[i];
          if (y[i] < miny) miny = y[i]; if (y[i] > maxy) maxy = y[i] }
        for (i = 1; i <= n; i++) if (x[i] > minx + 2 && x[i] < maxx - 2 && y[i] > miny + 2 && y[i] < maxy - 2) inner++
        print n, length(rows), length(cols), inner + 0 }'
}
read -r dark rows cols inner <<<"$(han_strokes)"
if [ "$dark" -ge 40 ] && [ "$rows" -ge 12 ] && [ "$cols" -ge 12 ] && [ "$inner" -ge 15 ]; then
  pass "Han glyphs drawn in Info's label ($dark dark pixels over $rows rows and $cols columns, $inner inside)"
else
  fail "no Han glyphs in Info's label: $dark dark pixels, $rows rows, $cols columns, $inner inside"
fi
shot_of_window screenshot-menu.png

# --- Info, then F1, hand the help page beside the executable to the handler as a file address;
# the game goes on after each.
expected="$folder/help/index.html"
opened_count() { if [ -f "$work/opened" ]; then wc -l <"$work/opened"; else echo 0; fi; }
count_is() { [ "$(opened_count)" -ge "$1" ]; }
# The path of the n-th address received, percent escapes decoded and any part after # dropped.
received_path() {
  local got
  got=$(sed -n "$1p" "$work/opened")
  [[ "$got" == file://* ]] || {
    echo "not a file address: $got"
    return
  }
  got=${got#file://}
  got=${got%%#*}
  printf '%b\n' "${got//%/\\x}"
}
check_opened() {
  local what=$1 n=$2
  if wait_for 10 count_is "$n" && [ "$(received_path "$n")" = "$expected" ]; then
    pass "$what hands the help page to the handler: $(sed -n "${n}p" "$work/opened")"
  else
    fail "$what: the handler got '$(sed -n "${n}p" "$work/opened" 2>/dev/null)', not file://$expected"
  fi
  if game_goes_on; then pass "the game goes on after $what"; else fail "the game ended or stopped answering after $what"; fi
}
click_on info
check_opened Info 1
xdo windowfocus --sync "$window"
xdo key F1
check_opened F1 2


# --- Three disks: the top one dragged onto the right peg; then the next one dragged onto it is
# refused and goes back.
geometry "$window"
click_and_wait_change new_game level3 || fail "New Game showed no levels"
point_at "$(centre level6)"
shot_of_window screenshot-levels.png
click_on level3
if wait_for 3 on_game_screen && wait_for 3 disks_at "3 0 0" "2 0 1" "1 0 2"; then
  pass "level 3: three disks on the left peg"
else
  fail "level 3 did not show three disks on the left peg"
fi
drag_client "$(centre disk1_peg0_slot2)" "$(centre disk1_peg2_slot0)"
if wait_for 3 disks_at "1 2 0" "2 0 1" "3 0 0"; then pass "disk 1 dragged onto the right peg"; else fail "disk 1 is not on the right peg after the drag"; fi
drag_client "$(centre disk2_peg0_slot1)" "$(centre disk2_peg2_slot1)"
if wait_for 3 disks_at "2 0 1" "1 2 0" "3 0 0" && game_goes_on && disks_at "2 0 1" "1 2 0" "3 0 0"; then
  pass "disk 2 onto the smaller disk 1 is refused: it stands on the left peg again"
else
  fail "disk 2 dragged onto disk 1 did not go back"
fi

# --- Six disks, the solver from the start: 63 moves at 50 ms each. The figure is printed; only
# a bound no working game comes near fails it.
read_layout "$layout_tool" 6 || finish
click_on back
wait_for 3 on_menu || fail "back did not leave the game screen"
click_and_wait_change new_game level3 || fail "New Game showed no levels"
click_on level6
if ! wait_for 3 on_game_screen || ! wait_for 3 disks_at "6 0 0" "1 0 5"; then fail "level 6 did not show six disks on the left peg"; fi
all_on_right() { disks_at "6 2 0" "5 2 1" "4 2 2" "3 2 3" "2 2 4" "1 2 5"; }
point_at "$(centre auto_solve)"
started=$(now_ms)
xdo click 1
last_click=""
if [ -n "$shots" ]; then
  sleep 1.6
  shot_of_window screenshot-game.png
fi
if wait_for 60 all_on_right; then
  took=$(($(now_ms) - started))
  pass "the solver brings all six disks onto the right peg: ${took} ms for 63 moves (63 x 50 ms = 3150 ms)"
  bare=0
  for k in 0 1; do
    [ "$(client_pixel "$(centre "disk1_peg${k}_slot0")")" = "${colour[peg]}" ] && bare=$((bare + 1))
  done
  if [ "$bare" = 2 ]; then pass "the left and middle pegs stand bare"; else fail "a disk is left on the left or middle peg"; fi
  # Faster than the timer allows is a solver that skips its steps.
  if [ "$took" -ge 3000 ]; then pass "no faster than 63 steps of 50 ms"; else fail "63 moves in $took ms, under 63 x 50 ms"; fi
else
  fail "the solver did not bring all six disks onto the right peg within a minute"
fi
if game_goes_on; then pass "the game goes on after the solver"; else fail "the game stopped after the solver"; fi

escape_ends_cleanly_under_wine
finish

#!/usr/bin/env bash
# The real zorvan.exe under Wine on an Xvfb of its own: size, rounded corners and outline over
# the desktop, the title-strip drag, the window menu on a right click and on Shift+F10, the About
# box centred on the game, minimising and restoring, and Escape.
# Arguments: the game, the layout tool, the tree's Wine prefix, the window query.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u

zorvan="$1"
prefix="$3"
query="$4"
support="$(dirname "$0")/../support"
# shellcheck source=tests/support/wine_window.sh
source "$support/wine_window.sh"
start_xvfb
wine_window_session "$prefix"
open_game "$zorvan"
tan=${colour[title_strip]}
black=${colour[outline]}

# --- Size, place, and the rounded shape with its outline over the white root.
if [ "$WIDTH" = 488 ] && [ "$HEIGHT" = 302 ]; then pass "488 x 302"; else fail "size ${WIDTH}x${HEIGHT}"; fi
if [ "$X" = $(((screen_width - 488) / 2)) ] && [ "$Y" = $(((screen_height - 302) / 2)) ]; then
  pass "centred on the screen"
else
  fail "placed at $X,$Y, not centred"
fi
shoot_painted || fail "the title strip never showed its tan"
check_pixel() {
  local what=$1 x=$2 y=$3 expected=$4 got
  got=$(pixel $((X + x)) $((Y + y)))
  if [ "$got" = "$expected" ]; then pass "$what"; else fail "$what: ($x, $y) is $got, not $expected"; fi
}
check_pixel "top-left corner cut off" 0 0 FFFFFF
check_pixel "top-right corner cut off" 487 0 FFFFFF
check_pixel "bottom-left corner cut off" 0 301 FFFFFF
check_pixel "bottom-right corner cut off" 487 301 FFFFFF
check_pixel "the root just right of the outline" 487 150 FFFFFF
check_pixel "the root just below the outline" 240 301 FFFFFF
# One pixel of black on each side, the game's own pixels one further in; the corner's curve
# black where the outline bends.
for edge in "left 0 150 1 150" "right 486 150 485 150" "top 240 0 240 1" "bottom 240 300 240 299"; do
  read -r side ox oy ix iy <<<"$edge"
  check_pixel "$side outline black" "$ox" "$oy" "$black"
  got=$(pixel $((X + ix)) $((Y + iy)))
  if [ "$got" != "$black" ]; then pass "$side outline one pixel wide"; else fail "$side outline: ($ix, $iy) is black too"; fi
done
corner_outline=0
for xy in "1 1" "2 1" "1 2" "3 0" "0 3"; do
  read -r cx cy <<<"$xy"
  [ "$(pixel $((X + cx)) $((Y + cy)))" = "$black" ] && corner_outline=$((corner_outline + 1))
done
if [ "$corner_outline" -ge 2 ]; then pass "the outline follows the top-left curve"; else fail "no black on the top-left curve"; fi

# --- A left drag in the title strip moves the window by the drag.
x0=$X
y0=$Y
drag_title_strip "$x0" "$y0"
moved() {
  geometry "$window"
  [ "$X" = $((x0 + 50)) ] && [ "$Y" = $((y0 + 40)) ]
}
if wait_for 3 moved; then pass "dragging the title strip moves the window by the drag"; else fail "window at $X,$Y after a drag of 50,40 from $x0,$y0"; fi

# --- The window menu: at the pointer after a right click on the title strip; at the window's
# corner on Shift+F10. Escape closes it and the game goes on.
menu_covers() { shoot && [ "$(pixel "$1" "$2")" != "$tan" ]; }
strip_clear() { shoot && [ "$(pixel "$1" "$2")" = "$tan" ]; }
geometry "$window"
px=$((X + 1 + 330))
py=$((Y + 1 + 5))
xdo mousemove $px $py
xdo click 3
if wait_for 3 menu_covers $((px + 20)) $((py + 8)); then pass "a right click on the title strip opens the window menu"; else fail "no menu after a right click on the title strip"; fi
if strip_clear $((px - 10)) $((py + 8)); then pass "the menu opens at the pointer"; else fail "the menu covers the strip left of the pointer"; fi
xdo key Escape
if wait_for 3 strip_clear $((px + 20)) $((py + 8)) && game_goes_on; then pass "Escape closes the menu, not the game"; else fail "the menu stayed, or the game ended"; fi

# A point of the menu screen's ground that a menu at the corner covers, and its colour without it.
# The window moves between the checks below, so the point is found where the window stands.
corner_pixel() { geometry "$window" && shoot && pixel $((X + 1 + 60)) $((Y + 1 + 70)); }
ground=$(corner_pixel)
corner_covered() { [ "$(corner_pixel)" != "$ground" ]; }
corner_clear() { [ "$(corner_pixel)" = "$ground" ]; }
open_corner_menu() {
  xdo windowfocus --sync "$window"
  xdo key shift+F10
  wait_for 3 corner_covered
}
if open_corner_menu; then pass "Shift+F10 opens the window menu at the corner"; else fail "no menu at the corner after Shift+F10"; fi
xdo key Escape
wait_for 3 corner_clear || fail "Escape left the Shift+F10 menu open"

# --- The About box: the menu's last entry, by keys. It stands centred on the game: Wine without
# a window manager shows its frame without the caption, so the frame comes from the window
# system, and X shows the rest within it.
about_title='关于 Zorvan'
about=""
find_about() { find_named "^$about_title\$" && about=$found; }
about_gone() { ! find_named "^$about_title\$"; }
frame_of() { wine_program "$query" rect "$1"; }
open_corner_menu
xdo key Up Return
if wait_for 5 find_about; then
  pass "the menu's last entry opens $about_title"
  read -r gl gt gr gb <<<"$(frame_of Zorvan)"
  read -r al at ar ab <<<"$(frame_of "$about_title")"
  dx=$(((al + ar) - (gl + gr)))
  dy=$(((at + ab) - (gt + gb)))
  if [ -n "$ab" ] && [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]; then
    pass "its frame is centred on the game (frame $al,$at-$ar,$ab, game $gl,$gt-$gr,$gb)"
  else
    fail "its frame $al,$at-$ar,$ab is off the game's $gl,$gt-$gr,$gb centre"
  fi
  geometry "$about"
  if [ "$X" -ge "$al" ] && [ $((X + WIDTH)) -le "$ar" ] && [ "$Y" -ge "$at" ] && [ $((Y + HEIGHT)) -le "$ab" ]; then
    pass "X shows it within that frame ($X,$Y ${WIDTH}x$HEIGHT)"
  else
    fail "X shows it at $X,$Y ${WIDTH}x$HEIGHT, outside its frame"
  fi
  [ -n "${ZORVAN_ABOUT_SHOT:-}" ] && shoot && cp "$work/shot.png" "$ZORVAN_ABOUT_SHOT"
  xdo windowfocus --sync "$about"
  xdo key Return
  if wait_for 3 about_gone && game_goes_on; then pass "Enter closes the box and the game goes on"; else fail "the box stayed, or the game ended"; fi
else
  fail "the menu's last entry opened no $about_title"
fi

# --- Minimise from the window menu, and back as the taskbar brings it. Without a window manager
# Wine leaves a minimised window's X window where it was, and Windows' own word is asked. The
# menu covered the corner as the window went down: restored, the game paints it afresh.
open_corner_menu
xdo key n
is_iconic() { wine_program "$query" iconic Zorvan >/dev/null; }
is_restored() { ! is_iconic; }
# The menu's own X window, a child of the root, is gone once the menu has closed.
root_id=$(printf '%d' "$(xwininfo -root | awk '/Window id:/ {print $4}')")
menu_unmapped() {
  local id
  for id in $(xdo search --onlyvisible --maxdepth 1 --class ''); do
    [ "$id" = "$window" ] || [ "$id" = "$root_id" ] || return 1
  done
}
if wait_for 5 is_iconic; then pass "Minimize minimises the window"; else fail "Minimize left the window as it was"; fi
wait_for 3 menu_unmapped || fail "the menu stayed mapped after Minimize"
wine_program "$query" restore Zorvan >/dev/null
if wait_for 5 is_restored && wait_for 3 corner_clear; then
  pass "restored, the window paints where the menu stood"
else
  fail "after restoring: $(corner_pixel) where the menu stood, not $ground"
fi
if game_goes_on; then pass "the restored game answers"; else fail "the restored game does not answer"; fi

escape_ends_cleanly_under_wine
finish

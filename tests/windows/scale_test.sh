#!/usr/bin/env bash
# The real zorvan.exe under Wine at one display scale, set as the control panel sets it (the
# session's LogPixels) before the game starts: the window's size in device pixels, the outline
# and a disk drawn with exact colours on either side of their edges, and a disk dragged by the
# pointer landing where it was let go.
# Arguments: the game, the layout tool, the tree's Wine prefix, the window query, the dpi. With
# ZORVAN_TEST_SCREENSHOTS naming a folder it keeps a shot of the game screen there.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u

zorvan="$1"
layout_tool="$2"
prefix="$3"
dpi="$5"
shots="${ZORVAN_TEST_SCREENSHOTS:-}"
support="$(dirname "$0")/../support"
# shellcheck source=tests/support/wine_window.sh
source "$support/wine_window.sh"
open_session "$layout_tool" 3
wine_window_session "$prefix"
if ! wine_program reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null; then
  fail "cannot set LogPixels to $dpi"
  finish
fi

# The device edge of a logical one as the game rounds it: the nearer, a half up. Device pixels
# count from the client's corner, which stands one logical pixel in.
edge() {
  local v=$(($1 * dpi + 48))
  if [ "$v" -ge 0 ]; then echo $((v / 96)); else echo $(((v - 95) / 96)); fi
}
inset=$((-$(edge -1)))
want_width=$(($(edge 487) + inset))
want_height=$(($(edge 301) + inset))
# A client point's device pixel on the screen: the logical pixel's first device pixel, or with
# "mid" the middle one.
device_at() {
  local from half=0
  from=$(edge "$1")
  [ -n "${2:-}" ] && half=$((($(edge $(($1 + 1))) - from) / 2))
  echo $((inset + from + half))
}
device_x() { echo $((X + $(device_at "$@"))); }
device_y() { echo $((Y + $(device_at "$@"))); }
at() { pixel "$(device_x "$1")" "$(device_y "$2")"; }

open_game "$zorvan"
if [ "$WIDTH" = "$want_width" ] && [ "$HEIGHT" = "$want_height" ]; then
  pass "at $dpi dpi the window is ${WIDTH}x$HEIGHT device pixels"
else
  fail "at $dpi dpi the window is ${WIDTH}x$HEIGHT, not ${want_width}x$want_height"
fi
strip_painted() { shoot && [ "$(at 400 2)" = "${colour[title_strip]}" ]; }
wait_for 5 strip_painted || fail "the title strip never showed its tan"
keep_shot() { [ -z "$shots" ] || { mkdir -p "$shots" && convert "$work/shot.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$shots/scale-$dpi-$1.png"; }; }
keep_shot menu

# --- The outline: its last device pixel black, the next the title strip's tan, on the top and
# left; on the right and bottom the tan's last device pixel, then black.
black=${colour[outline]} tan=${colour[title_strip]}
across() {
  local what=$1 x0=$2 y0=$3 x1=$4 y1=$5 c0=$6 c1=$7 got0 got1
  got0=$(pixel "$x0" "$y0") got1=$(pixel "$x1" "$y1")
  if [ "$got0" = "$c0" ] && [ "$got1" = "$c1" ]; then
    pass "$what: $c0 then $c1, no blend"
  else
    fail "$what: ($x0, $y0) $got0 and ($x1, $y1) $got1, not $c0 then $c1"
  fi
}
sx=$(device_x 400 mid) client_x=$((X + inset)) client_y=$((Y + inset))
across "the outline's top edge" "$sx" $((client_y - 1)) "$sx" "$client_y" "$black" "$tan"
sy=$(device_y 15 mid)
across "the outline's left edge" $((client_x - 1)) "$sy" "$client_x" "$sy" "$black" "$tan"
right=$((client_x + $(edge 485)))
across "the outline's right edge" $((right - 1)) "$sy" "$right" "$sy" "$tan" "$black"
# Beyond the outline the window's shape ends: the root shows, all of the last logical column's.
beyond=$((client_x + $(edge 486)))
across "the shape's right edge" $((beyond - 1)) "$sy" "$beyond" "$sy" "$black" FFFFFF
bottom=$((client_y + $(edge 300)))
across "the shape's bottom edge" "$sx" $((bottom - 1)) "$sx" "$bottom" "$black" FFFFFF

# --- Level 3, then disk 1's edges on the left peg: its first and last device pixels in its own
# colour, the pixel beyond as the ground shows it once the disk has been dragged away.
on_board() { shoot && [ "$(at "$1" "$2")" = "$3" ]; }
click_at() { xdo mousemove "$(device_x "$1" mid)" "$(device_y "$2" mid)" click 1; }
changed_from() { shoot && [ "$(at "$1" "$2")" != "$3" ]; }
read -r l t r b <<<"${layout[level3]}"
level_x=$(((l + r) / 2)) level_y=$(((t + b) / 2))
before=$(at "$level_x" "$level_y")
read -r l t r b <<<"${layout[new_game]}"
click_at $(((l + r) / 2)) $(((t + b) / 2))
wait_for 3 changed_from "$level_x" "$level_y" "$before" || fail "New Game showed no levels"
click_at "$level_x" "$level_y"
level3_shown() { shoot && [ "$(at 240 100)" = "${colour[separator]}" ]; }
c1=${layout[disk1_colour]}
read -r l t r b <<<"${layout[disk1_peg0_slot2]}"
mid_y=$(((t + b) / 2)) mid_x=$(((l + r) / 2))
if wait_for 5 level3_shown && wait_for 3 on_board "$mid_x" "$mid_y" "$c1"; then pass "level 3 shows disk 1 on the left peg"; else fail "level 3 did not show disk 1 on the left peg"; fi
keep_shot game
ly=$(device_y "$mid_y" mid) tx=$(device_x "$mid_x" mid)
left_in=$(device_x "$l") right_in=$(($(device_x "$r") - 1)) top_in=$(device_y "$t")
edges=("$(pixel "$left_in" "$ly") $(pixel $((left_in - 1)) "$ly")"
  "$(pixel "$right_in" "$ly") $(pixel $((right_in + 1)) "$ly")"
  "$(pixel "$tx" "$top_in") $(pixel "$tx" $((top_in - 1)))")

# --- The drag: pressed on disk 1, let go over the right peg's bottom slot, in device pixels.
read -r dl dt dr db <<<"${layout[disk1_peg2_slot0]}"
to_x=$(((dl + dr) / 2)) to_y=$(((dt + db) / 2))
xdo mousemove "$(device_x "$mid_x" mid)" "$(device_y "$mid_y" mid)" mousedown 1
for i in 1 2 3 4 5 6; do
  xdo mousemove "$(device_x $((mid_x + (to_x - mid_x) * i / 6)) mid)" "$(device_y $((mid_y + (to_y - mid_y) * i / 6)) mid)"
  sleep 0.03
done
xdo mouseup 1
landed() { shoot && [ "$(at "$to_x" "$to_y")" = "$c1" ] && [ "$(at "$dl" "$dt")" = "$c1" ] && [ "$(at $((dr - 1)) $((db - 1)))" = "$c1" ]; }
if wait_for 5 landed && [ "$(at "$mid_x" "$mid_y")" != "$c1" ]; then
  pass "disk 1 dragged by the pointer lands on the right peg, corner to corner"
else
  fail "after the drag disk 1 is not on the right peg: its middle there is $(at "$to_x" "$to_y")"
fi
ground=("$(pixel $((left_in - 1)) "$ly")" "$(pixel $((right_in + 1)) "$ly")" "$(pixel "$tx" $((top_in - 1)))")
for i in 0 1 2; do
  side=$(echo "left right top" | cut -d' ' -f$((i + 1)))
  read -r inside outside <<<"${edges[$i]}"
  if [ "$inside" = "$c1" ] && [ "$outside" = "${ground[$i]}" ]; then
    pass "disk 1's $side edge: its colour, then the ground unblended ($outside)"
  else
    fail "disk 1's $side edge: $inside then $outside; want $c1 then the ground's ${ground[$i]}"
  fi
done

escape_ends_cleanly_under_wine
finish

#!/usr/bin/env bash
# Turns Windows' high-contrast setting on and off while the real zorvan.exe runs under Wine, as
# the control panel does (SPI_SETHIGHCONTRAST, sent to every window): the game's own look follows
# at once, and a game started with the setting on wears the high-contrast look from its first
# paint. Where the system refuses to set it, as Wine 8 does, the notice of a change alone.
# Arguments: the game, the layout tool, the tree's Wine prefix; ZORVAN_HIGH_CONTRAST names the
# helper that sets the switch. With ZORVAN_TEST_SCREENSHOTS naming a folder it keeps a shot of
# each look there.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u

zorvan="$1"
prefix="$3"
switch="${ZORVAN_HIGH_CONTRAST:?names no high-contrast helper}"
shots="${ZORVAN_TEST_SCREENSHOTS:-}"
support="$(dirname "$0")/../support"
# shellcheck source=tests/support/wine_window.sh
source "$support/wine_window.sh"
start_xvfb
wine_window_session "$prefix"

# Sets the switch; returns 4 when the system refuses the call, as Wine 8 does.
set_switch() {
  local said status
  said=$(wine_program "$switch" "$1")
  status=$?
  [ "$status" = 4 ] && return 4
  if [ "$status" != 0 ]; then
    fail "the helper could not turn high contrast $1: $said"
    finish
  fi
}
where() {
  geometry "$window"
  # The title strip, the menu's room left of the buttons, and the title strip's left part,
  # where the title is written: client points and a box.
  strip_x=$((X + 1 + 400)) strip_y=$((Y + 1 + 2))
  room_x=$((X + 1 + 20)) room_y=$((Y + 1 + 60))
  title_box="200x22+$((X + 1 + 4))+$((Y + 1 + 4))"
}
# The lightest grey in the title's box, in percent.
lightest_title() {
  convert "$work/shot.png" -crop "$title_box" +repage -colorspace gray -format '%[fx:round(100*maxima)]' info:
}
looks() {
  shoot || return 1
  local on_ground=no
  [ "$(pixel "$room_x" "$room_y")" = "${colour[high_contrast_ground]}" ] && on_ground=yes
  [ "$(pixel "$strip_x" "$strip_y")" = "$1" ] && [ "$on_ground" = "$2" ] && [ "$(lightest_title)" -ge 90 ]
}
default_look() { looks "${colour[title_strip]}" no; }
high_contrast_look() { looks "${colour[high_contrast_title_strip]}" yes; }
seen() { echo "title strip $(pixel "$strip_x" "$strip_y"), menu's room $(pixel "$room_x" "$room_y"), lightest title $(lightest_title) %"; }
keep_shot() { [ -z "$shots" ] || { mkdir -p "$shots" && cp "$work/shot.png" "$shots/$1"; }; }

settable=yes
set_switch off || settable=no
start_game "$zorvan" || finish
where
if wait_for 5 default_look; then pass "the game's own look with high contrast off"; else fail "high contrast off: $(seen)"; fi
keep_shot high-contrast-off.png

if [ "$settable" = no ]; then
  # Wine 8 refuses SPI_SETHIGHCONTRAST (ERROR_INVALID_SPI_VALUE) and always answers off: the
  # turning itself is tested in process (platform_win_tests, WinHighContrast). Here the
  # system's notice of a change reaches the game, which asks again, finds it off and keeps its look.
  echo "note: this system refuses SPI_SETHIGHCONTRAST; the change is sent without the setting"
  if wine_program "$switch" notify >/dev/null; then pass "every window was told of a high-contrast change"; else fail "the change could not be sent"; fi
  if game_goes_on && where && default_look; then
    pass "told of a change with the setting still off, the game keeps its own look and goes on"
  else
    fail "after a change that left high contrast off: $(seen)$(is_gone && echo ', and the game is gone')"
  fi
  escape_ends_cleanly_under_wine
  finish
fi

for state in on off on off; do
  set_switch "$state"
  if [ "$state" = on ]; then check=high_contrast_look what="the high-contrast look"; else check=default_look what="the game's own look"; fi
  if wait_for 5 "$check"; then
    pass "$what once high contrast is turned $state (a text stays light)"
  else
    fail "high contrast $state: $(seen)$(is_gone && echo ', and the game is gone')"
  fi
  [ "$state" = on ] && keep_shot high-contrast-on.png
done
escape_ends_cleanly_under_wine

# --- Started with the setting on, the game wears the look from the first paint on.
set_switch on
if start_game "$zorvan" "with high contrast on"; then
  where
  if wait_for 5 high_contrast_look; then pass "a game started with high contrast on wears the look"; else fail "started with high contrast on: $(seen)"; fi
  escape_ends_cleanly_under_wine
fi
set_switch off
finish

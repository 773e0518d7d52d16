#!/usr/bin/env bash
# Runs the real game on one desktop (a bare Xvfb, openbox on Xvfb, or weston) and checks what every
# desktop must give it: its class or application id names its desktop file, the rounded outline
# with what lies behind just outside it, the title strip, moving by the strip, the system menu,
# Escape ending with status 0 and no critical warning. Under openbox also minimising, restoring
# and the About box.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317,SC2119
set -u

zorvan="$1"
desktop_kind="$2"
desktop_file="$3"
app_id=$(basename "$desktop_file" .desktop)
support="$(dirname "$0")/../support"
# shellcheck source=tests/support/x_session.sh
source "$support/x_session.sh"
# shellcheck source=tests/support/desktops.sh
source "$support/desktops.sh"
# shellcheck source=tests/support/gestures.sh
source "$support/gestures.sh"

start_xvfb
case "$desktop_kind" in
  bare) ;;
  openbox)
    start_openbox
    # A double-click time players raise for ease of use: two clicks a second apart are quick.
    set_double_click_time 2000
    ;;
  wayland)
    start_weston
    # The game's side of the protocol, for its application id.
    export WAYLAND_DEBUG=client
    ;;
  *)
    fail "no desktop called $desktop_kind"
    finish
    ;;
esac

if grep -qx "StartupWMClass=$app_id" "$desktop_file"; then
  pass "the desktop file's id is its StartupWMClass"
else
  fail "$desktop_file does not name $app_id as its StartupWMClass"
fi

# Where the window stands now: X and Y.
if [ "$desktop_kind" = wayland ]; then
  where() { locate_by_tan; }
  start_wayland_game "$zorvan"
else
  where() { geometry "$window"; }
  start_game "$zorvan"
fi || finish
pass "the game starts"

# --- Whose window it is.
if [ "$desktop_kind" = wayland ]; then
  if grep -q "set_app_id(\"$app_id\")" "$work/game.log"; then pass "application id $app_id"; else fail "no application id $app_id: $(grep -m1 set_app_id "$work/game.log")"; fi
else
  class=$(xprop -id "$window" WM_CLASS)
  if [ "$class" = "WM_CLASS(STRING) = \"$app_id\", \"$app_id\"" ]; then pass "window class $app_id"; else fail "$class"; fi
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS)
  geometry "$window"
  if [ "$WIDTH" = 488 ] && [ "$HEIGHT" = 302 ] && [[ "$extents" != *=* || "$extents" == *"= 0, 0, 0, 0" ]]; then
    pass "488 x 302 with no frame of the window manager's"
  else
    fail "${WIDTH}x$HEIGHT, $extents"
  fi
fi

# --- The outline, what shows just outside it, and the title strip.
where
shoot_painted
check_pixel() {
  local what=$1 x=$2 y=$3 expected=$4 got
  got=$(pixel $((X + x)) $((Y + y)))
  if [ "$got" = "$expected" ]; then pass "$what"; else fail "$what: ($x, $y) is $got, not $expected"; fi
}
check_pixel "title strip tan" $((1 + 400)) $((1 + 2)) "${colour[title_strip]}"
check_pixel "left outline black" 0 150 "${colour[outline]}"
check_pixel "bottom outline black" 240 300 "${colour[outline]}"
# The white background shows where the rounded outline cuts the corners and just right of and
# below the outline.
check_pixel "behind the top-left corner" 0 0 FFFFFF
check_pixel "behind the bottom-right corner" 487 301 FFFFFF
check_pixel "behind, just right of the outline" 487 150 FFFFFF
check_pixel "behind, just below the outline" 240 301 FFFFFF
[ -n "${DESKTOP_SHOT:-}" ] && cp "$work/shot.png" "$DESKTOP_SHOT"

# --- A left drag in the title strip moves the window by the drag.
x0=$X
y0=$Y
drag_title_strip "$x0" "$y0"
moved() { where && [ "$X" = $((x0 + 50)) ] && [ "$Y" = $((y0 + 40)) ]; }
if wait_for 3 moved; then pass "dragging the title strip moves the window"; else fail "window at $X,$Y after a drag of 50,40 from $x0,$y0"; fi

# --- The system menu pops up at the pointer on a right click on the strip; Escape closes it.
strip_shows() {
  shoot
  [ "$(pixel "$1" "$2")" = "${colour[title_strip]}" ]
}
covered() { ! strip_shows "$@"; }
px=$((X + 1 + 330))
py=$((Y + 1 + 5))
open_menu() {
  xdo mousemove $px $py
  xdo click 3
  wait_for 3 covered $((px + 20)) $((py + 8))
}
if open_menu; then pass "a right click on the title strip opens the menu at the pointer"; else fail "no menu after a right click on the title strip"; fi
xdo key Escape
if wait_for 3 strip_shows $((px + 20)) $((py + 8)) && ! is_gone; then pass "Escape closes the menu, not the game"; else fail "the menu stayed, or the game ended"; fi

if [ "$desktop_kind" = openbox ]; then
  # --- The click that opened the menu starts no double click: a right click at the same spot a
  # second later, well inside the desktop's double-click time, opens the menu again.
  read_double_click
  if [ "$double_click_ms" = 2000 ]; then pass "GTK's double-click time is 2000 ms"; else fail "GTK's double-click time is $double_click_ms ms, not 2000"; fi
  sleep 1
  if open_menu; then pass "a right click a second after the menu closed opens it again"; else fail "no menu after a second right click at the same spot"; fi
  xdo key Escape
  wait_for 3 strip_shows $((px + 20)) $((py + 8))
fi

if [ "$desktop_kind" = openbox ]; then
  # --- Minimize iconifies; activating the window brings it back, painted afresh.
  wm_state() { xprop -id "$window" WM_STATE 2>/dev/null | grep -q "window state: $1"; }
  open_menu
  xdo key m
  if wait_for 3 wm_state Iconic; then pass "Minimize iconifies the window"; else fail "Minimize: $(xprop -id "$window" WM_STATE)"; fi
  xdo windowactivate "$window"
  if wait_for 3 wm_state Normal && where && shoot_painted; then
    pass "activating the window restores it with its content"
  else
    fail "after activation: $(xprop -id "$window" WM_STATE), title strip $(pixel $((X + 401)) $((Y + 3)))"
  fi

  # --- The About box: modal, transient for the game, centred on it.
  about=""
  find_about() {
    find_named '^关于 Zorvan$' || return 1
    about=$found
  }
  where
  gx=$X
  gy=$Y
  open_menu
  xdo key a
  if wait_for 5 find_about; then
    props=$(xprop -id "$about" WM_TRANSIENT_FOR _NET_WM_STATE)
    if [[ "$props" == *"window id # $(printf '0x%x' "$window")"* && "$props" == *_NET_WM_STATE_MODAL* ]]; then
      pass "the About box is modal and transient for the game"
    else
      fail "About box: $props"
    fi
    # The box's frame is centred on the game. Its place comes from xwininfo: xdotool counts the
    # frame's offset twice for a window a manager has framed.
    about_centred() {
      local left right top bottom x y w h
      IFS=', ' read -r left right top bottom < <(xprop -id "$about" _NET_FRAME_EXTENTS | sed 's/.*= //')
      read -r x y w h < <(xwininfo -id "$about" | awk '/Absolute upper-left X/ {x = $NF}
        /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF}
        END {print x, y, w, h}')
      dx=$((x - left + (w + left + right) / 2 - gx - 244))
      dy=$((y - top + (h + top + bottom) / 2 - gy - 151))
      [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
    }
    if wait_for 3 about_centred; then pass "the About box is centred on the game"; else fail "About box off centre by $dx,$dy"; fi
    about_gone() { ! xdo search --onlyvisible --name '^关于 Zorvan$' >/dev/null 2>&1; }
    xdo key Escape
    if wait_for 3 about_gone; then pass "Escape closes the About box"; else fail "the About box stayed"; fi
  else
    fail "the About entry opened no box"
  fi
fi

if [ "$desktop_kind" = wayland ]; then
  # --- The About box is a toplevel of its own whose parent is the game's, and Escape closes it.
  toplevels() { grep -c 'xdg_wm_base@[0-9]*\.get_xdg_surface' "$work/game.log"; }
  parents() { grep -c 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@[0-9]*)' "$work/game.log"; }
  before=$(parents)
  # The menu takes keys once the compositor has configured its popup.
  popups() { grep -c 'xdg_popup@[0-9]*\.configure' "$work/game.log"; }
  shown=$(popups)
  configured() { [ "$(popups)" -gt "$shown" ]; }
  open_menu && wait_for 3 configured
  xdo key a
  parented() { [ "$(parents)" -gt "$before" ]; }
  if wait_for 5 parented; then pass "the About box is transient for the game"; else fail "no About box with the game as its parent ($(toplevels) surfaces)"; fi
  xdo key Escape
  about_closed() { grep -q 'xdg_toplevel@[0-9]*\.destroy()' "$work/game.log"; }
  if wait_for 3 about_closed && ! is_gone; then pass "Escape closes the About box"; else fail "the About box stayed, or the game ended"; fi
  # The keyboard goes back to the game with a click on the menu's background, between two buttons.
  where
  xdo mousemove $((X + 240)) $((Y + 200)) click 1
fi

# --- Escape ends the game with status 0, and it said nothing critical on the way.
where
xdo mousemove $((X + 240)) $((Y + 200))
[ "$desktop_kind" = wayland ] || xdo windowfocus "$window"
escape_ends_cleanly

finish

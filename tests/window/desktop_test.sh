#!/usr/bin/env bash
# Runs the real game on one desktop (a bare Xvfb, openbox on Xvfb, weston, or mutter or kwin with
# the game on Wayland or on X11 through their Xwayland) and checks what every desktop must give
# it: its class or application id names its desktop file, its size, the rounded outline with what
# lies behind just outside it and nothing of the desktop's above it, the title strip, moving by the
# strip, the system menu by a right click and by Shift+F10, Tab then Space, Escape ending with
# status 0 and nothing on stderr. Where a window manager runs also the About box, centred on the
# game; where it manages X11 windows also minimising and restoring.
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
# A sanitizer build's count of the leaks it was told to ignore is none of the game's output.
export LSAN_OPTIONS="print_suppressions=0:$LSAN_OPTIONS"
case "$desktop_kind" in
  bare) ;;
  openbox)
    start_openbox
    # A double-click time players raise for ease of use: two clicks a second apart are quick.
    set_double_click_time 2000
    ;;
  wayland)
    start_weston
    ;;
  mutter-wayland | kwin-wayland)
    "start_${desktop_kind%-*}"
    export GDK_BACKEND=wayland
    ;;
  mutter-x11 | kwin-x11)
    "start_${desktop_kind%-*}"
    use_xwayland_clients
    ;;
  *)
    fail "no desktop called $desktop_kind"
    finish
    ;;
esac

on_wayland=false
if [ "$desktop_kind" = wayland ] || [[ "$desktop_kind" == *-wayland ]]; then
  on_wayland=true
  # The game's side of the protocol, for its application id, size and decoration.
  export WAYLAND_DEBUG=client
fi
# What of the game's stderr is its own: on Wayland without the protocol's lines.
own_stderr() {
  if $on_wayland; then grep -v '^\[ *[0-9.]*\] ' "$work/game.log"; else cat "$work/game.log"; fi
}

if grep -qx "StartupWMClass=$app_id" "$desktop_file"; then
  pass "the desktop file's id is its StartupWMClass"
else
  fail "$desktop_file does not name $app_id as its StartupWMClass"
fi

start_game_on "$on_wayland" "$zorvan" || finish
pass "the game starts"

# --- Whose window it is.
if $on_wayland; then
  if grep -q "set_app_id(\"$app_id\")" "$work/game.log"; then pass "application id $app_id"; else fail "no application id $app_id: $(grep -m1 set_app_id "$work/game.log")"; fi
  if grep -q 'set_window_geometry(0, 0, 488, 302)' "$work/game.log"; then pass "488 x 302"; else fail "not 488 x 302: $(grep -m1 set_window_geometry "$work/game.log")"; fi
  # A compositor that decorates by default is told the game draws its own.
  if grep -E 'request_mode\(2\)|toplevel_decoration_v1@[0-9]+\.set_mode\(2\)' "$work/game.log"; then
    fail "the game asks the compositor for a decoration"
  else
    pass "the game asks no decoration of the compositor"
  fi
else
  class=$(on_client xprop -id "$window" WM_CLASS)
  if [ "$class" = "WM_CLASS(STRING) = \"$app_id\", \"$app_id\"" ]; then pass "window class $app_id"; else fail "$class"; fi
  extents=$(on_client xprop -id "$window" _NET_FRAME_EXTENTS)
  geometry "$window"
  if [ "$WIDTH" = 488 ] && [ "$HEIGHT" = 302 ] && [[ "$extents" != *=* || "$extents" == *"= 0, 0, 0, 0" ]]; then
    pass "488 x 302 with no frame of the window manager's"
  else
    fail "${WIDTH}x$HEIGHT, $extents"
  fi
fi

# --- The outline, what shows just outside it, and the title strip. The pointer stays off them.
xdo mousemove 1 $((screen_height - 2))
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
# Nothing of the desktop's stands on or above the window: no title bar, frame or shadow.
rows=$((Y < 40 ? Y : 40))
above=$(convert "$work/shot.png" -crop "488x$rows+$X+$((Y - rows))" +repage -format '%k %[hex:p{0,0}]' info:)
if [ "$above" = "1 FFFFFF" ]; then pass "the $rows rows above the window show the desktop"; else fail "above the window: $above colour(s)"; fi
[ -n "${DESKTOP_SHOT:-}" ] && cp "$work/shot.png" "$DESKTOP_SHOT"

# --- A left drag in the title strip moves the window by the drag.
x0=$X
y0=$Y
# weston and kwin begin the move when they read the game's request; mutter, which says nothing to
# the game as it begins, from the press.
case "$desktop_kind" in
  wayland | kwin-wayland) wayland_drag_title_strip "$x0" "$y0" ;;
  *) drag_title_strip "$x0" "$y0" ;;
esac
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

if [ "$desktop_kind" = openbox ] || [[ "$desktop_kind" == *-x11 ]]; then
  # --- Minimize iconifies; activating the window brings it back, painted afresh.
  wm_state() { on_client xprop -id "$window" WM_STATE 2>/dev/null | grep -q "window state: $1"; }
  open_menu
  xdo key n
  if wait_for 3 wm_state Iconic; then pass "Minimize iconifies the window"; else fail "Minimize: $(on_client xprop -id "$window" WM_STATE)"; fi
  on_client xdotool windowactivate "$window"
  if wait_for 3 wm_state Normal && where && shoot_painted; then
    pass "activating the window restores it with its content"
  else
    fail "after activation: $(on_client xprop -id "$window" WM_STATE), title strip $(pixel $((X + 401)) $((Y + 3)))"
  fi
  # The pointer never left the window's place: the restored window hears it there at once.
  if open_menu; then pass "a right click where the pointer stayed opens the menu again"; else fail "no menu after a right click where the pointer stayed"; fi
  xdo key Escape
  wait_for 3 strip_shows $((px + 20)) $((py + 8))
  # kwin's Xwayland, once a window has been restored under a pointer that stayed, loses the next
  # click after a menu closes, for any GTK window; the pointer leaving the window and coming back
  # ends it.
  if [ "$desktop_kind" = kwin-x11 ]; then
    xdo mousemove 1 $((screen_height - 2))
    xdo mousemove $px $py
  fi
fi

# The menu takes keys once it shows; on Wayland once the compositor has configured its popup.
popups() { grep -c 'xdg_popup@[0-9]*\.configure' "$work/game.log"; }
open_menu_for_keys() {
  local shown
  $on_wayland && shown=$(popups)
  open_menu || return 1
  configured() { [ "$(popups)" -gt "$shown" ]; }
  ! $on_wayland || wait_for 3 configured
}

# What changed on the screen since the shot before the About box: the box as the compositor shows
# it, its shadow and all.
changed_box() {
  convert "$work/before-about.png" "$work/shot.png" -compose difference -composite \
    -colorspace gray -threshold 1% -format %@ info: 2>/dev/null
}
# Sets BOX_X, BOX_Y, BOX_W and BOX_H to it from a fresh shot, once it is wider than a menu.
box_shows() {
  local box
  shoot || return 1
  box=$(changed_box)
  [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
  BOX_W=${BASH_REMATCH[1]}
  BOX_H=${BASH_REMATCH[2]}
  BOX_X=${BASH_REMATCH[3]}
  BOX_Y=${BASH_REMATCH[4]}
  [ "$BOX_W" -gt 300 ]
}
where
shoot
cp "$work/shot.png" "$work/before-about.png"

case "$desktop_kind" in
  openbox | mutter-x11 | kwin-x11)
    # --- The About box: modal, transient for the game, centred on it, and on the screen.
    about=""
    find_about() {
      find_named '^关于 Zorvan$' || return 1
      about=$found
    }
    gx=$X
    gy=$Y
    open_menu_for_keys
    xdo key a
    if wait_for 5 find_about; then
      if wait_for 3 box_shows; then pass "the About box shows"; else fail "no About box on the screen ($(changed_box))"; fi
      props=$(on_client xprop -id "$about" WM_TRANSIENT_FOR _NET_WM_STATE)
      if [[ "$props" == *"window id # $(printf '0x%x' "$window")"* && "$props" == *_NET_WM_STATE_MODAL* ]]; then
        pass "the About box is modal and transient for the game"
      else
        fail "About box: $props"
      fi
      # The box's frame is centred on the game. Its place comes from xwininfo: xdotool counts the
      # frame's offset twice for a window a manager has framed.
      about_centred() {
        local left right top bottom x y w h
        IFS=', ' read -r left right top bottom < <(on_client xprop -id "$about" _NET_FRAME_EXTENTS | sed 's/.*= //')
        read -r x y w h < <(on_client xwininfo -id "$about" | awk '/Absolute upper-left X/ {x = $NF}
          /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF}
          END {print x, y, w, h}')
        dx=$((x - left + (w + left + right) / 2 - gx - 244))
        dy=$((y - top + (h + top + bottom) / 2 - gy - 151))
        [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
      }
      if wait_for 3 about_centred; then pass "the About box is centred on the game"; else fail "About box off centre by $dx,$dy"; fi
      [ -n "${ABOUT_SHOT:-}" ] && cp "$work/shot.png" "$ABOUT_SHOT"
      about_gone() { ! find_named '^关于 Zorvan$'; }
      xdo key Escape
      if wait_for 3 about_gone; then pass "Escape closes the About box"; else fail "the About box stayed"; fi
    else
      fail "the About entry opened no box"
    fi
    ;;
  wayland | mutter-wayland | kwin-wayland)
    # --- The About box is a toplevel of its own whose parent is the game's, and Escape closes it.
    toplevels() { grep -c 'xdg_wm_base@[0-9]*\.get_xdg_surface' "$work/game.log"; }
    parents() { grep -c 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@[0-9]*)' "$work/game.log"; }
    before=$(parents)
    open_menu_for_keys
    xdo key a
    parented() { [ "$(parents)" -gt "$before" ]; }
    if wait_for 5 parented; then pass "the About box is transient for the game"; else fail "no About box with the game as its parent ($(toplevels) surfaces)"; fi
    if [ "$desktop_kind" != wayland ]; then
      # A Wayland client has no say where its toplevels stand: the compositor places the box,
      # centred across the game within the shadow's spread, and over the game from top to bottom
      # (mutter puts a dialog a third of the way down, kwin in the middle).
      about_centred() {
        box_shows || return 1
        dx=$((BOX_X + BOX_W / 2 - X - 244))
        top=$((BOX_Y - Y))
        bottom=$((top + BOX_H))
        [ "${dx#-}" -le 8 ] && [ "$top" -gt 0 ] && [ "$bottom" -lt 302 ]
      }
      if wait_for 3 about_centred; then
        pass "the About box stands centred across the game, from $top to $bottom of its 302 rows"
      else
        fail "About box off centre by $dx, from $top to $bottom of the game's 302 rows ($(changed_box))"
      fi
      [ -n "${ABOUT_SHOT:-}" ] && cp "$work/shot.png" "$ABOUT_SHOT"
    fi
    xdo key Escape
    about_closed() { grep -q 'xdg_toplevel@[0-9]*\.destroy()' "$work/game.log"; }
    if wait_for 3 about_closed && ! is_gone; then pass "Escape closes the About box"; else fail "the About box stayed, or the game ended"; fi
    ;;
esac

# --- Shift+F10 opens the menu at the window's corner, and Escape closes it; then Tab shows the
# focus on New Game and Space presses it. The keyboard comes to the game with a click on the
# menu's background, between two buttons.
where
xdo mousemove $((X + 240)) $((Y + 200)) click 1
[ "$desktop_kind" = bare ] && xdo windowfocus "$window"
wait_for 3 strip_shows $((X + 40)) $((Y + 10))
shown=$($on_wayland && popups)
xdo key shift+F10
# Nowhere near the pointer, which stands in the middle of the window.
if wait_for 3 covered $((X + 40)) $((Y + 10)); then pass "Shift+F10 opens the menu at the window's corner"; else fail "no menu at the corner after Shift+F10"; fi
$on_wayland && wait_for 3 configured
xdo key Escape
if wait_for 3 strip_shows $((X + 40)) $((Y + 10)) && ! is_gone; then pass "Escape closes that menu, not the game"; else fail "the menu stayed, or the game ended"; fi
if [ "$desktop_kind" = openbox ]; then
  # --- Move in the window menu starts the window manager's keyboard move: arrows move, Enter ends.
  x0=$X
  y0=$Y
  xdo key shift+F10
  wait_for 3 covered $((X + 40)) $((Y + 10))
  xdo key m Right Right Right Return
  moved_right() { where && [ "$X" -gt "$x0" ] && [ "$Y" = "$y0" ]; }
  if wait_for 3 moved_right; then pass "Move then Right moves the window right"; else fail "window at $X,$Y after Move and Right from $x0,$y0"; fi
  where
fi
# The back button's middle (client 242, 45) shows the menu's background until the level choice.
back_x=$((X + 1 + 242))
back_y=$((Y + 1 + 45))
shoot
background=$(pixel "$back_x" "$back_y")
levels_shown() { shoot && [ "$(pixel "$back_x" "$back_y")" != "$background" ]; }
xdo key Tab space
if wait_for 3 levels_shown; then pass "Tab then Space presses New Game"; else fail "no level choice after Tab then Space"; fi

# --- Escape ends the game with status 0, and it said nothing on the way.
escape_ends_cleanly
if [ -z "$(own_stderr)" ]; then pass "nothing on stderr"; else fail "on stderr: $(own_stderr | head -n5)"; fi

stop_compositor
finish

# shellcheck shell=bash
# The pointer at client points of the game's window, and what those points show. Points are
# "x y" in client coordinates; $X and $Y are the window's top-left corner as geometry sets them,
# and the client starts inside the one-pixel frame. A control's middle comes from centre in
# layout.sh. Source x_session.sh first: the window, the screen and the shots are its.
# Functions reached only through wait_for look unreachable, and x_session.sh's variables
# unassigned, to shellcheck.
# shellcheck disable=SC2317,SC2154

point_at() {
  local x y
  read -r x y <<<"$1"
  xdo mousemove $((X + 1 + x)) $((Y + 1 + y))
}

# The desktop's double-click limits as GTK reads them, read on the first click, once the test
# has set up its desktop: milliseconds and pixels.
double_click_ms=""
double_click_px=""
read_double_click() {
  [ -n "$double_click_ms" ] && return 0
  read -r double_click_ms double_click_px < <(ASAN_OPTIONS=detect_leaks=0 "$ZORVAN_PRINT_DOUBLE_CLICK")
  [ -n "$double_click_px" ] || {
    fail "no double-click limits from '${ZORVAN_PRINT_DOUBLE_CLICK:-}'"
    finish
  }
}
now_ms() { echo $((${EPOCHREALTIME//[!0-9]/} / 1000)); }
# The last click's screen point and time: "x y ms".
last_click=""
# A click of the left button at a screen point that is a click of its own: the same spot as the
# click before is left alone until the desktop's double-click time has passed.
click_alone() {
  local x=$1 y=$2 lx ly lt dx dy wait_ms
  read_double_click
  if [ -n "$last_click" ]; then
    read -r lx ly lt <<<"$last_click"
    dx=$((x - lx))
    dy=$((y - ly))
    wait_ms=$((lt + double_click_ms + 100 - $(now_ms)))
    if [ "${dx#-}" -le "$double_click_px" ] && [ "${dy#-}" -le "$double_click_px" ] && [ "$wait_ms" -gt 0 ]; then
      sleep "$((wait_ms / 1000)).$(printf '%03d' $((wait_ms % 1000)))"
    fi
  fi
  xdo mousemove "$x" "$y" click 1
  last_click="$x $y $(now_ms)"
}
click_client() {
  local x y
  read -r x y <<<"$1"
  click_alone $((X + 1 + x)) $((Y + 1 + y))
}
# A double click at a client point: the desktop's double-click time must be well above the
# tenth of a second between the two clicks (set_double_click_time).
double_click_client() {
  local x y
  point_at "$1"
  xdo click --repeat 2 --delay 100 1
  read -r x y <<<"$1"
  last_click="$((X + 1 + x)) $((Y + 1 + y)) $(now_ms)"
}
# A left click on the middle of a control of the layout.
click_on() { click_client "$(centre "$1")"; }

# A left drag from one client point to another, in a few steps as a hand makes it.
drag_client() {
  local x0 y0 x1 y1 i steps=8
  read -r x0 y0 <<<"$1"
  read -r x1 y1 <<<"$2"
  point_at "$x0 $y0"
  xdo mousedown 1
  for ((i = 1; i <= steps; i++)); do
    point_at "$((x0 + (x1 - x0) * i / steps)) $((y0 + (y1 - y0) * i / steps))"
    sleep 0.03
  done
  xdo mouseup 1
}

# The hex colour at a client point in the last shot.
client_pixel() {
  local x y
  read -r x y <<<"$1"
  pixel $((X + 1 + x)) $((Y + 1 + y))
}
# A fresh shot: whether a client point shows a colour, or anything but it.
shows() { shoot && [ "$(client_pixel "$1")" = "$2" ]; }
shows_other_than() { shoot && [ "$(client_pixel "$1")" != "$2" ]; }
# Clicks a control of the layout and waits for the middle of another to change from what it
# showed.
click_and_wait_change() {
  local watched before
  watched=$(centre "$2")
  shoot
  before=$(client_pixel "$watched")
  click_on "$1"
  wait_for 3 shows_other_than "$watched" "$before"
}

# The game goes on: a drag on its title strip moves the window. The main loop handles events in
# the order they came, and a request to end the run stops it before the next one, so once the
# window has moved, every input sent before was handled and none of it ended the game. This is
# how a test decides that an input did nothing. Leaves $X and $Y at the new place.
window_moved_or_game_gone() {
  is_gone && return 0
  geometry "$window" 2>/dev/null
  [ "$X" = "$1" ] && [ "$Y" = "$2" ]
}
game_goes_on() {
  is_gone && return 1
  geometry "$window" 2>/dev/null
  # Towards the middle of the screen, so that repeated checks keep the window on it.
  local dx=20 dy=10
  [ $((X + WIDTH / 2)) -gt $((screen_width / 2)) ] && dx=-20
  [ $((Y + HEIGHT / 2)) -gt $((screen_height / 2)) ] && dy=-10
  local x=$X y=$Y
  drag_client "300 15" "$((300 + dx)) $((15 + dy))"
  wait_for 3 window_moved_or_game_gone $((x + dx)) $((y + dy)) && ! is_gone
}

# A left drag in the title strip of the window whose top-left corner is at the given screen point:
# from (200, 15) of the window, 50 right and 40 down in five steps, as a hand makes it.
drag_title_strip() {
  local x0=$1 y0=$2 step
  xdo mousemove $((x0 + 200)) $((y0 + 15))
  xdo mousedown 1
  for step in 1 2 3 4 5; do
    xdo mousemove $((x0 + 200 + step * 10)) $((y0 + 15 + step * 8))
    sleep 0.05
  done
  xdo mouseup 1
}

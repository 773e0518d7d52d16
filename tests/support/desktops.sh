# shellcheck shell=bash
# The desktops beside the bare Xvfb: a window manager (openbox) on it, or a Wayland compositor
# (weston) whose output is a window on it, so that xdotool drives weston's pointer and keyboard and
# a shot of the X root shows weston's screen. Source x_session.sh first, then call start_xvfb and
# one of these.
# Functions reached only through wait_for look unreachable, and x_session.sh's variables
# unassigned, to shellcheck.
# shellcheck disable=SC2317,SC2154,SC2034

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_openbox() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  if ! wait_for 10 wm_running; then
    echo "FAIL: openbox did not start"
    cat "$work/openbox.log"
    exit 1
  fi
}

weston_ready() { test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" && grep -q 'launching.*desktop-shell' "$work/weston.log"; }
# weston's output is a window at the X root's origin, so Wayland positions are X positions. It
# leaves a strip of the X screen free on the right: weston moves its seat by the deltas of X
# motion and sets it only when the pointer enters the output, so the pointer leaves the output
# and comes back in, and the seat stands where the X pointer does.
weston_strip=64
# The pointer out of weston's output and back in at a screen point.
enter_output() {
  xdo mousemove $((screen_width - weston_strip / 2)) $((screen_height / 2))
  xdo mousemove "$1" "$2"
}
# weston's pointer shows at a screen point: on the white screen only the pointer is not white,
# and its image starts a pixel or two above and left of its hot spot.
pointer_shown_at() {
  local box
  shoot || return 1
  box=$(convert "$work/shot.png" -crop "$((screen_width - weston_strip))x$screen_height+0+0" +repage \
    -fill black +opaque white -fill white -opaque white -negate -format %@ info: 2>/dev/null)
  [[ "$box" =~ ^[0-9]+x[0-9]+\+([0-9]+)\+([0-9]+)$ ]] || return 1
  local dx=$((BASH_REMATCH[1] - $1)) dy=$((BASH_REMATCH[2] - $2))
  [ "${dx#-}" -le 6 ] && [ "${dy#-}" -le 6 ]
}
# The seat where the X pointer is: out and in until weston's pointer shows at the point it came
# back to; a missed enter at weston's start shows as a pointer elsewhere.
seat_follows_pointer() {
  local try
  for try in 1 2 3; do
    enter_output "$1" "$2"
    wait_for 2 pointer_shown_at "$1" "$2" && return 0
  done
  return 1
}
# The scale, when given, is the output's (1 when not); the X screen must hold the screen times
# the scale.
start_weston() {
  local scale=${1:-1}
  export XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=zorvan-test GDK_BACKEND=wayland
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  # White behind the windows, as the Xvfb root is; no panel, no idle fade, and no animation: a
  # window zooming in would be found, by its colour, where it does not stay.
  cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xffffffff
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
  weston --backend=x11-backend.so --use-pixman --config="$work/weston.ini" \
    --socket="$WAYLAND_DISPLAY" --width=$(((screen_width - weston_strip) / scale)) \
    --height=$((screen_height / scale)) --scale="$scale" >"$work/weston.log" 2>&1 &
  pids+=($!)
  if ! wait_for 10 weston_ready; then
    echo "FAIL: weston did not start"
    cat "$work/weston.log"
    exit 1
  fi
  if ! seat_follows_pointer 100 100; then
    echo "FAIL: weston's pointer does not follow the X pointer"
    cat "$work/weston.log"
    exit 1
  fi
}

# On Wayland the game's window is no X window: the title strip's tan in a shot tells where it
# stands. Sets X and Y to its top-left corner, the frame's outer pixel, and fails while no tan
# shows. The strip's top-left pixel is tan, and nothing above or left of it is.
tan_box() {
  local tan="#${colour[title_strip]}"
  convert "$work/shot.png" -fill black +opaque "$tan" -fill white -opaque "$tan" \
    -format %@ info: 2>/dev/null
}
locate_by_tan() {
  local box
  shoot || return 1
  box=$(tan_box)
  [[ "$box" =~ ^[1-9][0-9]*x[0-9]+\+([0-9]+)\+([0-9]+)$ ]] || return 1
  X=$((BASH_REMATCH[1] - ${1:-1}))
  Y=$((BASH_REMATCH[2] - ${1:-1}))
}

# Starts the game on weston and waits for its title strip to show: $game is its process, and X
# and Y where its window stands. Fails as start_game does when none shows.
start_wayland_game() {
  launch_game "$1"
  wait_for 20 locate_by_tan || no_window "${2:-}"
}

# Starts the game as a Wayland client when the first argument is true, else on X11, and defines
# where, which sets X and Y to where its window stands now.
start_game_on() {
  if "$1"; then
    where() { locate_by_tan 1; }
    start_wayland_game "$2"
  else
    where() { geometry "$window"; }
    start_game "$2"
  fi
}


# --- The two desktops most players run: mutter (GNOME) and kwin_wayland (KDE Plasma), each a
# Wayland compositor whose output is a window at the X root's origin, with a bus of its own and an
# Xwayland for X11 clients, on $client_display with the cookie in $client_xauthority. Both draw
# the pointer into their output, and both show a desktop window of white as their desktop (kwin's
# own is black, mutter's a gradient), so that what shows through the game's corners is white as
# on the bare Xvfb.
client_display=""
client_xauthority=""
compositor=""
# Stops mutter or kwin, where one runs, before the Xvfb goes: kwin left to find its X server
# gone takes five seconds to end.
stop_compositor() {
  [ -n "$compositor" ] || return 0
  kill "$compositor" 2>/dev/null
  wait "$compositor" 2>/dev/null
  compositor=""
}
# A command on the display X11 clients use: the compositor's Xwayland where one runs, else the
# Xvfb.
on_client() { DISPLAY=${client_display:-$DISPLAY} XAUTHORITY=${client_xauthority:-${XAUTHORITY:-}} "$@"; }

# The runtime folder and the session bus a compositor and its clients share.
start_wayland_session() {
  export XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=zorvan-test
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
  dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" >"$work/bus.log" 2>&1 &
  pids+=($!)
  if ! wait_for 10 test -S "$XDG_RUNTIME_DIR/bus"; then
    echo "FAIL: no session bus"
    cat "$work/bus.log"
    exit 1
  fi
}

# The white desktop window, on the compositor's Xwayland; waits until it shows.
backdrop_shown() { shoot && [ "$(pixel $((screen_width / 2)) $((screen_height - 2)))" = FFFFFF ]; }
show_backdrop() {
  env DISPLAY="$client_display" XAUTHORITY="$client_xauthority" GDK_BACKEND=x11 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/backdrop.py" white \
    >"$work/backdrop.log" 2>&1 &
  pids+=($!)
  if ! wait_for 10 backdrop_shown; then
    echo "FAIL: the desktop window does not show"
    cat "$work/backdrop.log"
    exit 1
  fi
}

compositor_failed() {
  echo "FAIL: $1 did not start"
  cat "$work/$1.log"
  exit 1
}

# mutter with an output of the X screen's size in device pixels, at the scale given (1 when not).
mutter_ready() { test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" && grep -q 'Using public X11 display' "$work/mutter.log"; }
start_mutter() {
  start_wayland_session
  # No animation: a window zooming in would be found, by its colour, where it does not stay.
  mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
  printf '[org/gnome/desktop/interface]\nenable-animations=false\n' >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
  GSETTINGS_BACKEND=keyfile MUTTER_DEBUG_DUMMY_MODE_SPECS="${screen_width}x$screen_height" MUTTER_DEBUG_DUMMY_MONITOR_SCALES="${1:-1}" \
    mutter --nested --wayland --wayland-display="$WAYLAND_DISPLAY" >"$work/mutter.log" 2>&1 &
  compositor=$!
  pids+=("$compositor")
  wait_for 10 mutter_ready || compositor_failed mutter
  client_display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/mutter.log")
  client_xauthority=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name '.mutter-Xwaylandauth.*' -printf '%T@ %p\n' |
    sort -n | tail -n1 | cut -d' ' -f2-)
  wait_for 10 on_client xdpyinfo >/dev/null 2>&1 || compositor_failed mutter
  show_backdrop
}

# kwin_wayland windowed on the X screen, at the scale given (1 when not). Debian's binary carries
# a file capability, which a process that may not gain it cannot start with: a copy carries none.
kwin_xwayland=""
kwin_has_xwayland() {
  local pid
  pid=$(pgrep -P "$1" -x Xwayland) || return 1
  kwin_xwayland=$(tr '\0' ' ' <"/proc/$pid/cmdline")
}
start_kwin() {
  local scale=${1:-1}
  start_wayland_session
  printf '[KDE]\nAnimationDurationFactor=0\n' >"$XDG_CONFIG_HOME/kdeglobals"
  cp /usr/bin/kwin_wayland "$work/kwin_wayland"
  "$work/kwin_wayland" --x11-display "$DISPLAY" --xwayland --socket "$WAYLAND_DISPLAY" --no-lockscreen \
    --width $((screen_width / scale)) --height $((screen_height / scale)) --scale "$scale" \
    >"$work/kwin.log" 2>&1 &
  compositor=$!
  pids+=("$compositor")
  if ! wait_for 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || ! wait_for 10 kwin_has_xwayland "$compositor"; then
    compositor_failed kwin
  fi
  # Xwayland's display and any cookie are on its command line.
  [[ "$kwin_xwayland" =~ \ (:[0-9]+)\  ]] && client_display=${BASH_REMATCH[1]}
  [[ "$kwin_xwayland" =~ -auth\ ([^ ]+) ]] && client_xauthority=${BASH_REMATCH[1]}
  wait_for 10 on_client xdpyinfo >/dev/null 2>&1 || compositor_failed kwin
  show_backdrop
}

# X11 clients of the compositor's Xwayland: the game starts there and its windows are found
# there, while input and shots stay on the Xvfb the compositor shows on.
use_xwayland_clients() {
  find_named() {
    found=$(on_client timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$found" ]
  }
  geometry() { eval "$(on_client timeout 5 xdotool getwindowgeometry --shell "$1")"; }
  launch_game() {
    env DISPLAY="$client_display" XAUTHORITY="$client_xauthority" "$1" >"$work/game.log" 2>&1 &
    game=$!
    pids+=("$game")
  }
}

# drag_title_strip for a game on Wayland: after the press, the steps wait for the compositor to
# begin the move, which it does where the pointer is then, so that motion before it would be lost
# to the move. The game's request may wait in its queue, but the compositor takes the pointer
# from the window as the move begins: its leave shows in the game's log.
wayland_drag_title_strip() {
  local x0=$1 y0=$2 step left
  left=$(grep -c 'wl_pointer@[0-9]*\.leave(' "$work/game.log")
  move_begun() { [ "$(grep -c 'wl_pointer@[0-9]*\.leave(' "$work/game.log")" -gt "$left" ]; }
  xdo mousemove $((x0 + 200)) $((y0 + 15))
  xdo mousedown 1
  wait_for 3 move_begun
  for step in 1 2 3 4 5; do
    xdo mousemove $((x0 + 200 + step * 10)) $((y0 + 15 + step * 8))
    sleep 0.05
  done
  xdo mouseup 1
}

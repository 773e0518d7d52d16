# Shared by the scripts that run the real game on an Xvfb of their own: the server, waits with a
# bound, screenshots, and ending every process started here by its id. Source it, then call
# start_xvfb.
# shellcheck shell=bash
# Functions reached only through wait_for look unreachable, and variables meant for the sourcing
# script unused, to shellcheck.
# shellcheck disable=SC2317,SC2034

# shellcheck source=tests/support/report.sh
source "$(dirname "${BASH_SOURCE[0]}")/report.sh"
# shellcheck source=tests/support/idle.sh
source "$(dirname "${BASH_SOURCE[0]}")/idle.sh"

# The colours the game paints itself (colour[title_strip], colour[title_text],
# colour[separator], colour[peg], colour[outline]), read once from the layout tool the test's command names in
# ZORVAN_LAYOUT.
declare -A colour=()
read_palette() {
  local name value
  while read -r name value; do
    [[ $name == colour_* ]] && colour[${name#colour_}]=$value
  done < <("${ZORVAN_LAYOUT:?names no layout tool}")
  [ -n "${colour[title_strip]:-}" ]
}
if ! read_palette; then
  echo "FAIL: no palette from the layout tool '${ZORVAN_LAYOUT:-}'"
  exit 1
fi

work=$(mktemp -d)
pids=()

# Whether a process is still this script's child. The id of one that has ended and been reaped
# goes to the next new process once the ids wrap, which on a busy machine is a matter of a minute,
# and that process is no test's to stop.
is_our_child() {
  local stat
  { stat=$(<"/proc/$1/stat"); } 2>/dev/null || return 1
  # The parent's id follows the state, after the name in parentheses, which may hold spaces.
  read -r _ stat _ <<<"${stat##*) }"
  [ "$stat" = "$$" ]
}
cleanup() {
  local pid
  for pid in "${pids[@]}"; do is_our_child "$pid" && kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# Polls a command every 50 ms until it succeeds or the seconds run out.
wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 20)) i
  for ((i = 0; i < tries; i++)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# The server's screen.
screen_width=1024
screen_height=768

# A 1024 x 768 server on a free display, without a window manager; exits the script on failure.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -noreset -nolisten tcp -wr 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  if ! wait_for 10 test -s "$work/display"; then
    echo "FAIL: Xvfb did not start"
    cat "$work/xvfb.log"
    exit 1
  fi
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY GDK_BACKEND=x11 NO_AT_BRIDGE=1
  # The desktop's settings are the session's own, not those of whoever runs the tests.
  export XDG_CONFIG_HOME="$work/config"
  mkdir -p "$XDG_CONFIG_HOME"
  # In a sanitizer build fontconfig's cache, kept for the life of the process, is no leak of
  # ours, nor is the thread attribute buffer the C library loses as a thread starts.
  printf 'leak:libfontconfig.so\nleak:__pthread_getattr_np\n' >"$work/lsan.supp"
  export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

xdo() { timeout 5 xdotool "$@"; }

# Sets the desktop's double-click time, in milliseconds, for programs started afterwards: GTK
# reads it from its settings file where no settings daemon runs.
set_double_click_time() {
  mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
  printf '[Settings]\ngtk-double-click-time=%s\n' "$1" >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
}

# The first visible window whose name matches the pattern, in $found.
found=""
find_named() {
  found=$(xdo search --onlyvisible --name "$1" 2>/dev/null | head -n1)
  [ -n "$found" ]
}

# Starts the game from the given executable and waits for its window: $game is its process,
# $window its window. When no window shows, the check fails, the second argument saying which
# start it was, the game's output follows, and the call returns 1: "start_game ... || finish"
# ends the test there, and the game is stopped by its id with the rest.
game=""
window=""
# What the executable is started through: nothing for the Linux game, Wine for the Windows one.
game_launcher=()
start_game() {
  launch_game "$1"
  # The first GTK program on a fresh server is slow to start.
  if ! wait_for 20 find_named '^Zorvan$'; then
    no_window "${2:-}"
    return 1
  fi
  window=$found
}
launch_game() {
  "${game_launcher[@]}" "$1" >"$work/game.log" 2>&1 &
  game=$!
  pids+=("$game")
}
no_window() {
  fail "the game shows no window${1:+ $1}"
  cat "$work/game.log"
  return 1
}
is_gone() { ! kill -0 "$game" 2>/dev/null; }
# Waits up to the given seconds for the game to end; sets $status to its exit status, or to
# "running".
end_status() {
  status=running
  if wait_for "$1" is_gone; then
    wait "$game"
    status=$?
  fi
}

# Runs a command on a session bus of its own (dbus-run-session) with the accessibility bridge on,
# which the session turns off for the other tests; the bus is stopped by its id should the test
# end first. Returns the command's status.
on_own_bus() {
  env -u NO_AT_BRIDGE dbus-run-session -- "$@" &
  pids+=($!)
  wait "$!"
}

# Sets X, Y, WIDTH and HEIGHT for a window.
geometry() { eval "$(xdo getwindowgeometry --shell "$1")"; }
shoot() { timeout 10 import -window root "$work/shot.png"; }
# Hex colour of one screen pixel in the last shot.
pixel() { convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info:; }
# The window maps before its first paint lands: shoots until the title strip (client 400, 2) of
# the window at X, Y shows its tan, for at most three seconds; the last shot stays either way.
title_strip_painted() { shoot && [ "$(pixel $((X + 1 + 400)) $((Y + 1 + 2)))" = "${colour[title_strip]}" ]; }
shoot_painted() { wait_for 3 title_strip_painted; }

# Waits, for at most the given seconds, until the process (the game unless given) has handled
# its input and is idle.
wait_idle() { wait_for "$1" loop_asleep "${2:-$game}"; }

# Escape, with the game's window focused, ends it with status 0, and it said nothing critical on
# its way.
escape_ends_cleanly() {
  xdo key Escape
  end_status 3
  if [ "$status" = 0 ]; then pass "Escape ends the game with status 0"; else fail "Escape: $status"; fi
  if grep -i critical "$work/game.log"; then fail "critical warnings on stderr"; else pass "no critical warning on stderr"; fi
}

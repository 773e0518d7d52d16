# shellcheck shell=bash
# The real zorvan.exe under Wine on the test's own Xvfb, in a Wine session of the test's own.
# Source it in place of game_window.sh, which it brings; call wine_window_session with the tree's
# prefix after open_session or start_xvfb. Every Wine program the session runs is the test's:
# ending the session stops them all.
# x_session.sh's variables look unassigned to shellcheck.
# shellcheck disable=SC2154,SC2034

# shellcheck source=tests/support/game_window.sh
source "$(dirname "${BASH_SOURCE[0]}")/game_window.sh"
# shellcheck source=tests/support/wine_prefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh"

wine_session=""
wine_window_session() {
  if ! wine_prefix_ready "$1" || ! wine_session_prefix "$1" "$work/wine-prefix"; then
    fail "cannot make a Wine prefix from $1"
    finish
  fi
  wine_session=$work/wine-prefix
  wine_environment "$wine_session"
  game_launcher=(wine)
  trap 'wine_session_end; cleanup' EXIT
}
wine_session_end() {
  [ -n "$wine_session" ] || return 0
  WINEPREFIX=$wine_session wineserver -k 2>/dev/null
  WINEPREFIX=$wine_session timeout 10 wineserver -w 2>/dev/null
}

# A Wine program of the session, waited for: "wine_program PROGRAM ARGUMENT...". Its status is
# the program's, not that of what turns its line ends.
wine_program() {
  timeout 60 wine "$@" 2>&1 | tr -d '\r'
  return "${PIPESTATUS[0]}"
}

# What Wine itself may write on the game's stderr: its debug channels' lines and its loader's
# notes. Anything else is the game's.
wine_own_lines='^([0-9a-f]{4}:(err|fixme|warn|trace):|wine: |X connection to .* broken)'
game_said() { grep -Ev "$wine_own_lines" "$work/game.log"; }

# Escape, with the game's window focused, ends it with status 0, and it wrote nothing of its own.
escape_ends_cleanly_under_wine() {
  xdo windowfocus --sync "$window"
  xdo key Escape
  end_status 5
  if [ "$status" = 0 ]; then pass "Escape ends the game with status 0"; else fail "Escape: $status"; fi
  if game_said >/dev/null; then
    fail "the game wrote on stderr: $(game_said | head -n5)"
  else
    pass "nothing on stderr but Wine's own"
  fi
}

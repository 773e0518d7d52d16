# shellcheck shell=bash
# How a test of the real game's window opens: the session, the gestures and the layout in one
# source, then open_session for the server and where the controls stand, and open_game for the
# game and where its window stands. What a test does between the two is its own.

# shellcheck source=tests/support/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
# shellcheck source=tests/support/gestures.sh
source "$(dirname "${BASH_SOURCE[0]}")/gestures.sh"
# shellcheck source=tests/support/layout.sh
source "$(dirname "${BASH_SOURCE[0]}")/layout.sh"

# The test's own server, and where the controls stand as the layout tool gives them, for a board
# of the given disks or the tool's own; a layout it cannot give ends the test. A test that reads
# no layout, or reads it under settings of its own, calls start_xvfb instead.
# "open_session TOOL [DISKS]"
open_session() {
  start_xvfb
  read_layout "$@" || finish
}

# Starts the game and sets X, Y, WIDTH and HEIGHT for its window; a game that shows no window
# ends the test. "open_game EXECUTABLE [WHICH START]"
open_game() {
  start_game "$@" || finish
  geometry "$window"
}

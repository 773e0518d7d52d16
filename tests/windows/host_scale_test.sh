#!/usr/bin/env bash
# Runs the in-process test of the Win32 host's scale (HostScaleTest.cpp) in a Wine session of its
# own on an Xvfb of its own: it makes a real window, which a session without a display cannot.
# Arguments: the game, the layout tool, the tree's Wine prefix, the window query, the test.
set -u

prefix="$3"
tests="$5"
support="$(dirname "$0")/../support"
# shellcheck source=tests/support/x_session.sh
source "$support/x_session.sh"
# shellcheck source=tests/support/wine_window.sh
source "$support/wine_window.sh"
start_xvfb
wine_window_session "$prefix"
if wine_program "$tests"; then pass "the host follows WM_DPICHANGED onto the new grid"; else fail "the host's scale test failed"; fi
finish

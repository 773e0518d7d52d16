#!/usr/bin/env bash
# Runs the in-process tests of the Win32 host (HostScaleTest.cpp, HostHighContrastTest.cpp) in a
# Wine session of their own on an Xvfb of their own: they make real windows, which a session
# without a display cannot.
# Arguments: the game, the layout tool, the tree's Wine prefix, the window query, the test.
set -u

prefix="$3"
tests="$5"
support="$(dirname "$0")/../support"
# shellcheck source=tests/support/wine_window.sh
source "$support/wine_window.sh"
start_xvfb
wine_window_session "$prefix"
if wine_program "$tests"; then pass "the host in process: a new scale and a turning high contrast"; else fail "the host's in-process tests failed"; fi
finish

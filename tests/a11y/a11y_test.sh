#!/usr/bin/env bash
# Runs the accessibility test of the real game on an Xvfb and a session bus of its own, with the
# accessibility bridge on; both are stopped by their ids when it ends.
set -u

built="$1"
# shellcheck source=tests/support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
start_xvfb
on_own_bus /usr/bin/python3 -B "$(dirname "$0")/a11y_test.py" "$built"

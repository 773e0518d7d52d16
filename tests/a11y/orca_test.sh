#!/usr/bin/env bash
# The real game under Orca, as Debian ships it, on an Xvfb and a session bus of its own; every
# process it starts is stopped by its id when it ends.
set -u

built="$1"
# shellcheck source=tests/support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
start_xvfb
on_own_bus bash "$(dirname "$0")/../support/orca_session.sh" \
  /usr/bin/python3 -B "$(dirname "$0")/orca_test.py" "$built"

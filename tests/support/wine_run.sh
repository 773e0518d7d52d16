#!/usr/bin/env bash
# Runs a Windows program of the build under Wine in the tree's own prefix: CTest's emulator for
# every test of the Windows tree. Usage: wine_run.sh PREFIX PROGRAM [ARGUMENT...]
set -uo pipefail
# shellcheck source=tests/support/wine_prefix.sh
source "$(dirname "$0")/wine_prefix.sh"
prefix=$1
shift
wine_prefix_ready "$prefix" || {
  echo "wine_run.sh: cannot make the Wine prefix $prefix" >&2
  exit 1
}
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
# The program writes Windows line ends; the test tools read Unix ones.
run() {
  wine "$@" 2>"$errors" | tr -d '\r'
  status=${PIPESTATUS[0]}
}
run "$@"
# A program that starts just as the prefix's server, idle, shuts down finds its connection
# dropped before anything of it has run ("wine client error"); the next start gets a new server.
if [ "$status" -ne 0 ] && grep -q '^wine client error' "$errors"; then run "$@"; fi
tr -d '\r' <"$errors" >&2
exit "$status"

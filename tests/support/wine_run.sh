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
# The program writes Windows line ends; the test tools read Unix ones.
wine "$@" 2> >(tr -d '\r' >&2) | tr -d '\r'
exit "${PIPESTATUS[0]}"

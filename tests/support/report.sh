# shellcheck shell=bash
# How every shell test reports: one line per check, and a status that fails if any check did.

failures=0

pass() { echo "ok: $*"; }
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
finish() {
  [ "$failures" -eq 0 ] || echo "$failures check(s) failed"
  exit $((failures > 0))
}

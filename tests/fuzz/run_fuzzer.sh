#!/usr/bin/env bash
# Runs one fuzz target for a bounded time from its seed corpus; any crash or sanitizer report
# fails, and the input that caused it is kept in the scratch folder named in the output.
set -euo pipefail
fuzzer="$1"
seeds="$2"
seconds="$3"
scratch=$(mktemp -d /tmp/zorvan-fuzz-run.XXXXXX)
echo "scratch folder: $scratch"
cd "$scratch"
"$fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
  -print_final_stats=1 "$scratch" "$seeds" 2>&1 | tail -n 25
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] && rm -rf "$scratch"
exit "$status"

#!/usr/bin/env bash
# Reads LeakSanitizer's reports from the given log files and fails when any leak is ours.
#
# LeakSanitizer's suppressions match a stack if any one frame matches, so a pattern wide enough
# for a system library's lifetime caches would also hide a leak of ours that passes through it.
# This check runs the game with no suppressions instead, and counts a leak as ours as soon as one
# frame of its allocation stack lies in our sources or our executable; a leak whose whole stack is
# system code (a library's own start-up thread, say) is only counted. The game lets the font
# caches go before it exits, so text drawing leaves no stack through our paint code.
# Usage: check_leak_log.sh <our source dir> <our executable> <log>...
set -u
sources="$1"
executable="$2"
shift 2

awk -v sources="$sources" -v executable="$executable" '
  function flush() {
    if (report == "") return
    if (ours) { ours_count++; printf "%s\n", report } else system_count++
    report = ""
    ours = 0
  }
  /^(Direct|Indirect) leak of / { flush(); report = $0; next }
  report != "" && /^ *#[0-9]+ / {
    report = report "\n" $0
    if (index($0, sources "/") || index($0, executable)) ours = 1
    next
  }
  report != "" { flush() }
  END {
    flush()
    printf "leaks with a frame of ours: %d; leaks wholly in system code: %d\n", ours_count, system_count
    exit ours_count > 0
  }
' "$@"

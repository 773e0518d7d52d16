#!/usr/bin/env bash
# Runs the real game with a font configuration that knows only a Latin font family: it starts,
# and the title strip shows its Latin text in white on tan.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u
here=$(dirname "$0")
# shellcheck source=tests/support/x_session.sh
source "$here/../support/x_session.sh"

zorvan="$1"
latin=/usr/share/fonts/truetype/dejavu
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$latin</dir>
  <cachedir>$work/font-cache</cachedir>
</fontconfig>
EOF
export FONTCONFIG_FILE="$work/fonts.conf"
if [ -z "$(fc-list : family)" ] || [ -n "$(fc-list :lang=zh family)" ]; then
  fail "the font configuration should know fonts of $latin and no Chinese one"
  finish
fi

start_xvfb
start_game "$zorvan" "without a Chinese font" || finish
geometry "$window"
shoot_painted
# "  Zorvan - v1.0" stands left-aligned in the 30-pixel strip: its first 120 client pixels hold
# the Latin text and tan around it.
colours=$(convert "$work/shot.png" -crop "120x30+$((X + 1))+$((Y + 1))" -format %c histogram:info:)
count_of() { awk -v hex="#$1" 'index($0, hex) { sub(":", "", $1); print $1 }' <<<"$colours"; }
white=$(count_of "${colour[title_text]}")
tan=$(count_of "${colour[title_strip]}")
if [ "${white:-0}" -ge 40 ] && [ "${tan:-0}" -ge 1800 ]; then
  pass "title text drawn: $white white pixels on $tan tan"
else
  fail "title text: ${white:-0} white and ${tan:-0} tan pixels"
fi
xdo windowfocus --sync "$window"
xdo key Escape
end_status 3
if [ "$status" = 0 ]; then pass "Escape ends it with status 0"; else fail "Escape: $status"; fi
finish

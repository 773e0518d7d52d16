#!/usr/bin/env bash
# Installs the build under two prefixes, one with spaces and Chinese characters in its path, and
# checks the installed tree: the layout, the desktop entry and the metainfo validate, and the
# game started through bin/zorvan shows its artwork and ends with Escape with status 0.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u
# shellcheck source=tests/support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=tests/support/locale.sh
source "$(dirname "$0")/../support/locale.sh"

build="$1"
# shellcheck source=tests/install/layout.sh
source "$(dirname "$0")/layout.sh"

check_layout() {
  local prefix=$1 missing=()
  for file in "${installed_files[@]}"; do [ -f "$prefix/$file" ] || missing+=("$file"); done
  if [ ${#missing[@]} -eq 0 ]; then pass "every file installed"; else fail "not installed: ${missing[*]}"; fi
  if [ -x "$prefix/lib/zorvan/zorvan" ] && [ "$(readlink "$prefix/bin/zorvan")" = "$launcher_target" ]; then
    pass "bin/zorvan is a relative link to the executable"
  else
    fail "bin/zorvan: $(ls -l "$prefix/bin/zorvan" 2>&1)"
  fi
}

check_metadata() {
  local prefix=$1
  if desktop-file-validate "$prefix/share/applications/$app_id.desktop" >"$work/validate.log" 2>&1; then
    pass "desktop-file-validate"
  else
    fail "desktop-file-validate: $(cat "$work/validate.log")"
  fi
  if appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/validate.log" 2>&1; then
    pass "appstreamcli validate"
  else
    fail "appstreamcli validate: $(cat "$work/validate.log")"
  fi
}

# The installed game finds its catalogues wherever the tree stands.
check_translated() {
  local said
  said=$(said_without_display "$1/bin/zorvan" zh_CN)
  if [ "$said" = "${no_display_message[zh_CN]}" ]; then pass "speaks Chinese in a Chinese session"; else fail "in Chinese: '$said'"; fi
}

check_runs() {
  local prefix=$1
  start_game "$prefix/bin/zorvan" "from $prefix/bin/zorvan" || return
  geometry "$window"
  shoot_painted
  # Client coordinates are window coordinates less the one-pixel frame.
  local strip
  strip=$(pixel $((X + 1 + 400)) $((Y + 1 + 2)))
  if [ "$strip" = "${colour[title_strip]}" ]; then pass "title strip tan"; else fail "title strip is $strip"; fi
  # The menu buttons' face has a tan rim; the client's middle column below the strip crosses the
  # first button, and only its face image draws that colour there.
  if convert "$work/shot.png" -crop "1x130+$((X + 1 + 242))+$((Y + 1 + 31))" -format %c histogram:info: |
    grep -q "#${colour[title_strip]}"; then
    pass "menu button face drawn"
  else
    fail "no menu button face below the title strip"
  fi
  xdo windowfocus --sync "$window"
  xdo key Escape
  end_status 3
  if [ "$status" = 0 ]; then pass "Escape ends it with status 0"; else fail "Escape: $status"; fi
}

start_xvfb
for prefix in "$work/plain" "$work/带 空格 dir"; do
  echo "--- $prefix"
  if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    fail "cmake --install: $(cat "$work/install.log")"
    continue
  fi
  check_layout "$prefix"
  check_metadata "$prefix"
  check_translated "$prefix"
  check_runs "$prefix"
done

finish

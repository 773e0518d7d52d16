#!/usr/bin/env bash
# Installs the game under a prefix with spaces and Chinese characters, registers a stand-in
# browser as the desktop's handler for web pages in a home of its own, clicks Info and checks
# that what the browser gets names the installed help page.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u
here=$(dirname "$0")
# shellcheck source=tests/support/game_window.sh
source "$here/../support/game_window.sh"

build="$1"
layout_tool="$2"
prefix="$work/装 好 的 Zorvan game"
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  fail "cmake --install: $(cat "$work/install.log")"
  finish
fi
help_page="$prefix/lib/zorvan/help/index.html"

# The stand-in browser writes the address it was given and ends.
home="$work/home"
mkdir -p "$home/bin" "$home/.config" "$home/.local/share/applications"
cat >"$home/bin/browser" <<EOF
#!/bin/sh
printf '%s' "\$1" >"$work/opened.tmp" && mv "$work/opened.tmp" "$work/opened"
EOF
chmod 755 "$home/bin/browser"
cat >"$home/.local/share/applications/standin-browser.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=Stand-in browser
Exec=$home/bin/browser %u
MimeType=text/html;
EOF
printf '[Default Applications]\ntext/html=standin-browser.desktop\n' >"$home/.config/mimeapps.list"
# After open_session, whose session has a config home of its own.
open_session "$layout_tool"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
open_game "$prefix/bin/zorvan" "from the installed game"
click_on info
if wait_for 10 test -s "$work/opened"; then
  # GIO hands a local file to the browser as its path, having decoded the game's file://
  # address; an address that reaches it as such is decoded here.
  address=$(cat "$work/opened")
  decoded=$address
  # The session speaks English, so an address opens the page at its English part.
  if [[ "$address" == file://*'#en' ]]; then
    path=${address%#en}
    path=${path#file://}
    printf -v decoded '%b' "${path//%/\\x}"
  fi
  if [ "$decoded" = "$help_page" ] && [ -f "$decoded" ]; then
    pass "Info opens the installed help page ($address)"
  else
    fail "Info opened '$address', which names '$decoded', not $help_page"
  fi
else
  fail "the stand-in browser was not started"
  cat "$work/game.log"
fi
xdo windowfocus --sync "$window"
xdo key Escape
end_status 3
if [ "$status" = 0 ]; then pass "Escape ends it with status 0"; else fail "Escape: $status"; fi
finish

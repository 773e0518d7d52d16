#!/usr/bin/env bash
# The game in one language's session: its window menu, accessible names and help page through
# the accessibility bus, and its terminal message. Makes the locale it needs in a folder of its
# own, so the machine's locales do not matter.
set -u

built="$1"
language="$2" # en_US or zh_CN
# shellcheck source=tests/support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"

# shellcheck source=tests/support/locale.sh
source "$(dirname "$0")/../support/locale.sh"
make_locale "$language" || exit 1
export LC_ALL="$language.UTF-8" LANGUAGE=""

# Without a display the game says so on the terminal, in the session's language.
said=$(said_without_display "$built" "$language")
if [ "$said" = "${no_display_message[$language]}" ]; then
  pass "without a display: $said"
else
  fail "without a display, in $language: '$said'"
fi

# The stand-in browser writes the address it was given.
mkdir -p "$work/bin" "$work/data/applications"
cat >"$work/bin/browser" <<END
#!/bin/sh
printf '%s' "\$1" >"$work/opened.tmp" && mv "$work/opened.tmp" "$work/opened"
END
chmod 755 "$work/bin/browser"
printf '[Desktop Entry]\nType=Application\nName=Stand-in browser\nExec=%s %%u\nMimeType=text/html;\n' \
  "$work/bin/browser" >"$work/data/applications/standin-browser.desktop"
start_xvfb
printf '[Default Applications]\ntext/html=standin-browser.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"
export XDG_DATA_HOME="$work/data" ZORVAN_OPENED="$work/opened"

on_own_bus /usr/bin/python3 -B "$(dirname "$0")/language_test.py" "$built" "$language" ||
  failures=$((failures + 1))
finish

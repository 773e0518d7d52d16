#!/usr/bin/env bash
# Runs the real game on an Xvfb of its own and checks the About box: the system menu's About
# entry opens it over the game's window, modal and with its icon; its button, Enter and Escape
# each close it; the game answers afterwards.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u
zorvan="$1"
layout_tool="$2"
support="$(dirname "$0")/../support"
# shellcheck source=tests/support/game_window.sh
source "$support/game_window.sh"
# shellcheck source=tests/support/gtk_theme.sh
source "$support/gtk_theme.sh"
open_session "$layout_tool"
open_game "$zorvan"

about=""
find_about() {
  find_named '^关于 Zorvan$' || return 1
  about=$found
}
about_gone() { ! xdo search --onlyvisible --name '^关于 Zorvan$' >/dev/null 2>&1; }

# The popup menu: a window of the game's other than its main window and larger than GTK's
# off-screen helper window. GTK names windows without a title of their own after the program.
menu=""
find_menu() {
  local id
  for id in $(xdo search --onlyvisible --name '^io\.github\.zorvan\.Zorvan$' 2>/dev/null); do
    [ "$id" = "$window" ] && continue
    geometry "$id"
    if [ "$WIDTH" -gt 50 ]; then
      menu=$id
      return 0
    fi
  done
  return 1
}

# A right click on the title strip, then a click on the menu's last entry, the About entry. Sets
# gx and gy to where the game's window stands.
open_about() {
  geometry "$window"
  gx=$X
  gy=$Y
  xdo mousemove $((gx + 1 + 330)) $((gy + 1 + 5))
  xdo click 3
  if ! wait_for 3 find_menu; then
    fail "$1: no system menu after a right click on the title strip"
    return 1
  fi
  geometry "$menu"
  menu_themed() {
    shoot
    [ "$(pixel $((X + 5)) $((Y + 5)))" = "$gtk_menu_background" ]
  }
  # The game paints its own window, but the menu and the box are GTK's and wear the desktop's
  # theme.
  if [ "$1" = "first opening" ]; then
    if wait_for 3 menu_themed; then pass "the menu wears the desktop's theme"; else fail "the menu is not themed: $(pixel $((X + 5)) $((Y + 5)))"; fi
  fi
  xdo mousemove $((X + 40)) $((Y + HEIGHT - 12))
  xdo click 1
  if ! wait_for 5 find_about; then
    fail "$1: the About entry opened no window titled 关于 Zorvan"
    return 1
  fi
}

# --- The box: modal over the game's window, centred on it, with its icon and lines of text.
if open_about "first opening"; then
  pass "the About entry opens 关于 Zorvan"
  props=$(timeout 5 xprop -id "$about" WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE _NET_WM_STATE)
  if [[ "$props" == *"window id # $(printf '0x%x' "$window")"* ]]; then
    pass "transient for the game's window"
  else
    fail "not transient for the game's window: $props"
  fi
  if [[ "$props" == *_NET_WM_WINDOW_TYPE_DIALOG* && "$props" == *_NET_WM_STATE_MODAL* ]]; then
    pass "a modal dialog"
  else
    fail "not a modal dialog: $props"
  fi
  geometry "$about"
  ax=$X
  ay=$Y
  aw=$WIDTH
  ah=$HEIGHT
  dx=$((ax + aw / 2 - gx - 244))
  dy=$((ay + ah / 2 - gy - 151))
  if [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]; then pass "centred on the game"; else fail "off centre by $dx,$dy"; fi

  # The icon's frame crosses its middle row; the text starts right of the icon. The box maps
  # before it paints, so this looks again for a bounded while.
  icon_shows() {
    shoot
    local background
    background=$(pixel $((ax + 2)) $((ay + 2)))
    for ((x = ax + 10; x < ax + 80; x += 2)); do
      [ "$(pixel "$x" $((ay + 44)))" != "$background" ] && return 0
    done
    return 1
  }
  if wait_for 3 icon_shows; then pass "the icon shows"; else fail "no icon left of the text"; fi
  if [ "$(pixel $((ax + 2)) $((ay + 2)))" = "$gtk_dialog_background" ]; then
    pass "the box wears the desktop's theme"
  else
    fail "the box is not themed: $(pixel $((ax + 2)) $((ay + 2)))"
  fi
  # ABOUT_SHOT names a file to keep the screenshot in, for a person to look at.
  if [ -n "${ABOUT_SHOT:-}" ]; then cp "$work/shot.png" "$ABOUT_SHOT"; fi

  # While the box is open the game's own close button does nothing, nor does the Escape meant
  # for the box: once the box has gone, the game goes on.
  geometry "$window"
  click_on close
  xdo windowfocus --sync "$about"
  xdo key Escape
  if wait_for 3 about_gone; then pass "Escape closes the box"; else fail "Escape left the box open"; fi
  if game_goes_on; then
    pass "the game takes no click while the box is open, and goes on after Escape"
  else
    fail "the game ended from its close button under the About box, or from Escape"
  fi
fi

# --- The default button, by a click and by Enter.
if open_about "second opening"; then
  geometry "$about"
  # The button, 75 pixels wide, stands 20 pixels in from the right and bottom edges.
  xdo mousemove $((X + WIDTH - 20 - 37)) $((Y + HEIGHT - 20 - 12))
  xdo click 1
  if wait_for 3 about_gone && game_goes_on; then pass "确定 closes the box"; else fail "a click on 确定 left the box open or ended the game"; fi
fi
if open_about "third opening"; then
  xdo windowfocus --sync "$about"
  xdo key Return
  if wait_for 3 about_gone && game_goes_on; then pass "Enter closes the box"; else fail "Enter left the box open or ended the game"; fi
fi

# --- The game still answers: Escape on its window ends it with status 0.
xdo windowfocus --sync "$window"
xdo key Escape
end_status 3
if [ "$status" = 0 ]; then pass "Escape on the game ends it with status 0"; else fail "Escape on the game afterwards: $status"; fi

finish

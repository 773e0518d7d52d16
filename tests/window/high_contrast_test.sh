#!/usr/bin/env bash
# Turns the desktop's high-contrast setting on and off while the real game runs, as GNOME's switch
# does: the GTK theme's name through an XSETTINGS manager (xsettingsd) on X11, through GSettings
# (dconf on a session bus of the test's own) on weston. The game's own look follows at once:
# HighContrast and HighContrastInverse both turn it on, any other theme off.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u

zorvan="$1"
desktop_kind="$2"
support="$(dirname "$0")/../support"
# shellcheck source=tests/support/x_session.sh
source "$support/x_session.sh"
# shellcheck source=tests/support/desktops.sh
source "$support/desktops.sh"

start_xvfb
case "$desktop_kind" in
  x11)
    xsettings_pid=""
    # Writes the theme's name into the manager's file; from the second call on the manager
    # rereads it on HUP and tells every client.
    set_theme() {
      printf 'Net/ThemeName "%s"\n' "$1" >"$work/xsettingsd.conf"
      if [ -n "$xsettings_pid" ]; then kill -HUP "$xsettings_pid"; return; fi
      xsettingsd -c "$work/xsettingsd.conf" >"$work/xsettingsd.log" 2>&1 &
      xsettings_pid=$!
      pids+=("$xsettings_pid")
      manager_owns() { grep -q 'Took ownership' "$work/xsettingsd.log"; }
      wait_for 5 manager_owns || { fail "xsettingsd did not start"; cat "$work/xsettingsd.log"; finish; }
    }
    ;;
  wayland)
    start_weston
    dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/bus.log" 2>&1 &
    pids+=($!)
    wait_for 5 test -s "$work/bus" || { fail "no session bus"; cat "$work/bus.log"; finish; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
    set_theme() { gsettings set org.gnome.desktop.interface gtk-theme "$1"; }
    ;;
  *)
    fail "no desktop called $desktop_kind"
    finish
    ;;
esac
set_theme Adwaita

on_wayland=false
[ "$desktop_kind" = wayland ] && on_wayland=true
start_game_on "$on_wayland" "$zorvan" || finish
where
# The title strip, and the menu's room between the first two buttons: client points.
strip_x=$((X + 1 + 400)) strip_y=$((Y + 1 + 2))
room_x=$((X + 1 + 20)) room_y=$((Y + 1 + 60))
# The title strip in its colour for the look, and the room on the high-contrast ground or not.
looks() {
  shoot || return 1
  local on_ground=no
  [ "$(pixel "$room_x" "$room_y")" = "${colour[high_contrast_ground]}" ] && on_ground=yes
  [ "$(pixel "$strip_x" "$strip_y")" = "$1" ] && [ "$on_ground" = "$2" ]
}
default_look() { looks "${colour[title_strip]}" no; }
high_contrast_look() { looks "${colour[high_contrast_title_strip]}" yes; }
seen() { echo "title strip $(pixel "$strip_x" "$strip_y"), menu's room $(pixel "$room_x" "$room_y")"; }

if wait_for 3 default_look; then pass "the game's own look under Adwaita"; else fail "under Adwaita: $(seen)"; fi
for theme in HighContrast Adwaita HighContrastInverse Adwaita; do
  set_theme "$theme"
  case "$theme" in
    HighContrast*) check=high_contrast_look what="the high-contrast look" ;;
    *) check=default_look what="the game's own look" ;;
  esac
  if wait_for 5 "$check"; then
    pass "$what once the theme turns $theme"
  else
    fail "theme $theme: $(seen)$(is_gone && echo ', and the game is gone')"
    cp "$work/shot.png" "${TMPDIR:-/tmp}/high_contrast_$desktop_kind.png" 2>/dev/null
  fi
done

# --- Escape ends the game with status 0, and it said nothing critical on the way.
where
xdo mousemove $((X + 240)) $((Y + 200))
if [ "$desktop_kind" = wayland ]; then xdo click 1; else xdo windowfocus "$window"; fi
escape_ends_cleanly

# --- On X11, a game started under a high-contrast theme wears its look from the first paint.
if [ "$desktop_kind" = x11 ]; then
  set_theme HighContrast
  if start_game "$zorvan" "under HighContrast"; then
    geometry "$window"
    strip_x=$((X + 1 + 400)) strip_y=$((Y + 1 + 2))
    room_x=$((X + 1 + 20)) room_y=$((Y + 1 + 60))
    if wait_for 3 high_contrast_look; then pass "a game started under HighContrast wears the look"; else fail "started under HighContrast: $(seen)"; fi
    xdo windowfocus "$window"
    escape_ends_cleanly
  fi
  # The theme GTK_THEME names is the one GTK wears, whatever the desktop's setting says.
  set_theme Adwaita
  for forced in HighContrast HighContrastInverse:dark; do
    if GTK_THEME=$forced start_game "$zorvan" "with GTK_THEME=$forced"; then
      geometry "$window"
      strip_x=$((X + 1 + 400)) strip_y=$((Y + 1 + 2))
      room_x=$((X + 1 + 20)) room_y=$((Y + 1 + 60))
      if wait_for 3 high_contrast_look; then
        pass "a game started with GTK_THEME=$forced wears the look under Adwaita"
      else
        fail "started with GTK_THEME=$forced: $(seen)"
      fi
      xdo windowfocus "$window"
      escape_ends_cleanly
    fi
  done
fi

finish

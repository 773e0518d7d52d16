#!/usr/bin/env bash
# Runs the real game at scale 2, on X11 (GDK_SCALE=2) or on Wayland under weston, mutter or kwin
# with an output of scale 2, and
# checks that it draws at device resolution: 976 x 604 device pixels, an outline of exactly two
# black device pixels with no blended pixel, and title text that differs from the scale-1 text
# stretched to twice its size.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317,SC2119
set -u

zorvan="$1"
desktop_kind="$2"
support="$(dirname "$0")/../support"
# shellcheck source=tests/support/x_session.sh
source "$support/x_session.sh"
# shellcheck source=tests/support/desktops.sh
source "$support/desktops.sh"

# A compositor's output of scale 2 on it still holds the game.
screen_width=1280
screen_height=800
start_xvfb

# --- The scale-1 title text, as a reference: client (8, 4) to (188, 26).
start_game "$zorvan" "at scale 1" || finish
geometry "$window"
shoot_painted
convert "$work/shot.png" -crop "180x22+$((X + 1 + 8))+$((Y + 1 + 4))" +repage "$work/title1.png"
xdo windowfocus "$window"
xdo key Escape
end_status 3

# --- The game at scale 2; L and T are its outline's outer column and row in device pixels.
if [ "$desktop_kind" != x11 ]; then
  case "$desktop_kind" in
    wayland) start_weston 2 ;;
    mutter | kwin) "start_$desktop_kind" 2 ;;
    *)
      fail "no desktop called $desktop_kind"
      finish
      ;;
  esac
  export GDK_BACKEND=wayland WAYLAND_DEBUG=client
  start_wayland_game "$zorvan" "on $desktop_kind" || finish
  # The tan of the strip starts inside the client; the outline is the first black a few device
  # pixels to its left and above, once the whole window has been shown: a fresh shot each try.
  outline_found() {
    local i
    locate_by_tan || return 1
    L=$X
    for ((i = 0; i < 6; i++)); do
      [ "$(pixel "$L" $((Y + 200)))" = "${colour[outline]}" ] && break
      L=$((L - 1))
    done
    T=$Y
    for ((i = 0; i < 6; i++)); do
      [ "$(pixel $((X + 400)) "$T")" = "${colour[outline]}" ] && break
      T=$((T - 1))
    done
    [ "$(pixel "$L" $((Y + 200)))" = "${colour[outline]}" ] && [ "$(pixel $((X + 400)) "$T")" = "${colour[outline]}" ] || return 1
    L=$((L - 1))
    T=$((T - 1))
  }
  if ! wait_for 5 outline_found; then
    fail "no outline beside the window's title strip"
    finish
  fi
  if grep -q 'create_buffer(.*, 976, 604, ' "$work/game.log" && grep -q 'set_buffer_scale(2)' "$work/game.log"; then
    pass "976 x 604 device pixels at scale 2"
  else
    fail "no 976 x 604 buffer at scale 2: $(grep -m3 -E 'create_buffer|set_buffer_scale' "$work/game.log")"
  fi
else
  export GDK_SCALE=2
  start_game "$zorvan" "at GDK_SCALE=2" || finish
  geometry "$window"
  if [ "$WIDTH" = 976 ] && [ "$HEIGHT" = 604 ]; then pass "976 x 604 device pixels at GDK_SCALE=2"; else fail "${WIDTH}x$HEIGHT at GDK_SCALE=2"; fi
  L=$X
  T=$Y
  X=$((X / 2))
  Y=$((Y / 2))
fi
device_strip_painted() { shoot && [ "$(pixel $((L + 2 + 800)) $((T + 2 + 4)))" = "${colour[title_strip]}" ]; }
wait_for 3 device_strip_painted
[ -n "${SCALE_SHOT:-}" ] && cp "$work/shot.png" "$SCALE_SHOT"

# --- The outline: each line of device pixels across a straight edge is one colour: the white
# behind, two of black, then the inside. Lines are "what x y width height expected".
line_colour() { convert "$work/shot.png" -crop "$4x$5+$2+$3" +repage -format '%k %[hex:p{0,0}]' info:; }
while read -r what x y w h expected; do
  got=$(line_colour "$what" "$x" "$y" "$w" "$h")
  if [ "$got" = "1 $expected" ]; then pass "$what"; else fail "$what: $got colour(s), not only $expected"; fi
done <<EOF_LINES
behind_left $((L - 1)) $((T + 80)) 1 440 FFFFFF
outline_left_outer $L $((T + 80)) 1 440 ${colour[outline]}
outline_left_inner $((L + 1)) $((T + 80)) 1 440 ${colour[outline]}
behind_right $((L + 974)) $((T + 80)) 1 440 FFFFFF
outline_right_outer $((L + 973)) $((T + 80)) 1 440 ${colour[outline]}
outline_right_inner $((L + 972)) $((T + 80)) 1 440 ${colour[outline]}
behind_top $((L + 40)) $((T - 1)) 880 1 FFFFFF
outline_top_outer $((L + 40)) $T 880 1 ${colour[outline]}
outline_top_inner $((L + 40)) $((T + 1)) 880 1 ${colour[outline]}
behind_bottom $((L + 40)) $((T + 602)) 880 1 FFFFFF
outline_bottom_outer $((L + 40)) $((T + 601)) 880 1 ${colour[outline]}
outline_bottom_inner $((L + 40)) $((T + 600)) 880 1 ${colour[outline]}
EOF_LINES
# --- The title text drawn at device resolution: neither the scale-1 text stretched pixel for
# pixel nor smoothly, as a stretched back buffer would show.
convert "$work/shot.png" -crop "360x44+$((L + 2 + 16))+$((T + 2 + 8))" +repage "$work/title2.png"
convert "$work/title1.png" -sample 200% "$work/title1-sampled.png"
convert "$work/title1.png" -resize 200% "$work/title1-smooth.png"
differs() { compare -fuzz 10% -metric AE "$1" "$work/title2.png" null: 2>&1 | cut -d' ' -f1; }
sampled=$(differs "$work/title1-sampled.png")
smooth=$(differs "$work/title1-smooth.png")
# The text covers about a sixth of the box; a stretched copy would differ in a few pixels only.
if [ "${sampled%.*}" -gt 600 ] && [ "${smooth%.*}" -gt 600 ]; then
  pass "title text at device resolution ($sampled and $smooth of 15840 pixels differ from the stretched scale-1 text)"
else
  fail "title text like the stretched scale-1 text: $sampled and $smooth pixels differ"
fi

xdo mousemove $((L + 480)) $((T + 400))
[ "$desktop_kind" != x11 ] || xdo windowfocus "$window"
escape_ends_cleanly

stop_compositor
finish

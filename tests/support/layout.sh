# shellcheck shell=bash
# Where the game's controls stand, as the game itself lays them out: read from the layout tool
# the build makes (zorvan_layout), never worked out again here. Source it, then call read_layout
# with the tool's path, and a disk count for the board of that game.

# Control name to "left top right bottom" in client coordinates (right and bottom exclusive), or,
# for diskS_colour, the disk's hex colour.
declare -A layout=()

# Fails the check, naming the tool, when it fails (saying why on stderr) or prints no menu.
read_layout() {
  local tool=$1 output name value
  shift
  if output=$("$tool" "$@"); then
    layout=()
    while read -r name value; do layout[$name]=$value; done <<<"$output"
    [ -n "${layout[new_game]:-}" ] && return 0
  fi
  fail "no layout from $tool${1:+ for $1 disks}"
  return 1
}

# "x y": the middle of a control.
centre() {
  local l t r b
  read -r l t r b <<<"${layout[$1]}"
  echo "$(((l + r) / 2)) $(((t + b) / 2))"
}

# Each "s k j": disk s stands in slot j of peg k, checked at its centre and two inner corners.
# The pixels come from gestures.sh's client_pixel and shows.
disks_at() {
  shoot
  local placed s k j l t r b c xy
  for placed in "$@"; do
    read -r s k j <<<"$placed"
    read -r l t r b <<<"${layout[disk${s}_peg${k}_slot$j]}"
    c=${layout[disk${s}_colour]}
    for xy in "$(((l + r) / 2)) $(((t + b) / 2))" "$l $t" "$((r - 1)) $((b - 1))"; do
      [ "$(client_pixel "$xy")" = "$c" ] || return 1
    done
  done
}
on_game_screen() { shows "$(centre separator)" "${colour[separator]}"; }
on_menu() { shows_other_than "$(centre separator)" "${colour[separator]}"; }

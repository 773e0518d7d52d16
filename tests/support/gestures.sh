# shellcheck shell=bash
# Where the game's controls stand in the 485 x 299 client area, worked out from the artwork's
# sizes the way the game lays them out. Source it, then call scene_points with the image folder.
# The points are read by the scripts that source this file.
# shellcheck disable=SC2034
# Each point is "x y" in client coordinates, at the middle of its control.

scene_points() {
  local images=$1 W=485 H=299 bw bh cw ch aw ah
  read -r bw bh < <(identify -format '%w %h\n' "$images/img_btn_normal.png")
  read -r cw ch < <(identify -format '%w %h\n' "$images/img_close.gif[0]")
  read -r aw ah < <(identify -format '%w %h\n' "$images/img_ai.jpg")
  local xm=$(((W - bw) / 2)) ym=$(((H - 30) / 5 + 30))
  local step=$((bh + ((3 * H) / 5 - 3 * bh) / 2))
  new_game_point="$((xm + bw / 2)) $((ym + bh / 2))"
  info_point="$((xm + bw / 2)) $((ym + step + bh / 2))"
  quit_point="$((xm + bw / 2)) $((ym + 2 * step + bh / 2))"
  close_point="$((W - 4 - cw / 2)) $((6 + ch / 2))"
  local hw=$((bw / 2)) hh=$((bh / 2))
  # Level 3 is the first button of the first column.
  level3_point="$((W / 4 + hw / 2)) $((ym + hh / 2))"
  back_point="$(((W - hw) / 2 + hw / 2)) $((33 + hh / 2))"
  auto_solve_point="$((30 + aw / 2)) $((35 + ah / 2))"
  # A game of 3 disks on the board (0, 101, W, H): the top disk of the left peg, and the base of
  # the right peg where a dropped disk lands.
  local bh2=$((H - 101))
  local disk_height=$((((3 * bh2) / 4) / 3)) base=$((101 + (7 * bh2) / 8))
  top_disk_point="$((W / 6)) $((base - 2 * disk_height - disk_height / 2))"
  right_peg_point="$(((5 * W) / 6)) $((base - disk_height / 2))"
}

# Moves the pointer to a client point of the game's window ($X and $Y its top-left corner, as
# geometry sets them) and clicks the left button there.
click_client() {
  local x y
  read -r x y <<<"$1"
  xdo mousemove $((X + 1 + x)) $((Y + 1 + y))
  xdo click 1
}
# The hex colour at a client point in the last shot.
client_pixel() {
  local x y
  read -r x y <<<"$1"
  pixel $((X + 1 + x)) $((Y + 1 + y))
}

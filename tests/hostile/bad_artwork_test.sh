#!/usr/bin/env bash
# Starts copies of the real game beside image folders that are missing, empty, unreadable, made
# of folders, truncated, random or of absurd size. Each time the game starts with a working title
# strip; a bad close image leaves a close button of no size, so Escape ends the game, and with a
# good one its click does.
# Functions reached only through wait_for and the case table look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u
here=$(dirname "$0")
# shellcheck source=tests/support/game_window.sh
source "$here/../support/game_window.sh"

zorvan="$1"
layout_tool="$2"
artwork="$(dirname "$zorvan")/image"
# The build writes the shipped lists beside the executable; the close image comes first.
# shellcheck source=/dev/null
source "$(dirname "$zorvan")/shipped_files.sh" || exit 1
names=("${image_files[@]}")
# A failed allocation answers null, as plain malloc does, instead of ending a sanitizer build.
export ASAN_OPTIONS="allocator_may_return_null=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# Where the controls stand with good artwork: where a click would hit them.
open_session "$layout_tool"

# The game finds image/ beside its own executable, so each case runs a copy in a folder of its
# own, which the user nobody may enter.
chmod 755 "$work"
game_dir="$work/game"
mkdir -p "$game_dir"
cp "$zorvan" "$game_dir/zorvan"
images="$game_dir/image"

# Setups: each fills $images (or not) and names the files it spoils; the close image (names[0])
# is good unless it is among them.
spoiled=()
no_folder() { spoiled=("${names[@]}"); }
empty_folder() {
  mkdir "$images"
  spoiled=("${names[@]}")
}
# Root reads any file whatever its mode, so this case runs the game as nobody.
unreadable_files() {
  cp -r "$artwork" "$images"
  chmod 000 "$images"/*
  spoiled=("${names[@]}")
}
folders_for_files() {
  mkdir "$images"
  for name in "${names[@]}"; do mkdir "$images/$name"; done
  spoiled=("${names[@]}")
}
truncated_files() {
  cp -r "$artwork" "$images"
  spoiled=("${names[@]:1}")
  for name in "${spoiled[@]}"; do
    head -c $(($(stat -c %s "$artwork/$name") / 2)) "$artwork/$name" >"$images/$name"
  done
}
# The same bytes every run, so a failure can be repeated.
random_files() {
  mkdir "$images"
  spoiled=("${names[@]}")
  local seed=1
  for name in "${names[@]}"; do
    LC_ALL=C awk -v seed=$((seed++)) 'BEGIN { srand(seed); for (i = 0; i < 3000; i++) printf "%c", int(rand() * 256) }' \
      >"$images/$name"
  done
}
# A PNG whose header declares 60000 x 60000 pixels, under every name but the close image's.
huge_pictures() {
  cp -r "$artwork" "$images"
  spoiled=("${names[@]:1}")
  for name in "${spoiled[@]}"; do cp "$here/huge.png" "$images/$name"; done
}

run_case() {
  local setup=$1
  echo "--- $setup"
  rm -rf "$images"
  "$setup"
  local launcher="$game_dir/zorvan"
  if [ "$setup" = unreadable_files ]; then
    launcher="$work/as_nobody.sh"
    printf '#!/bin/sh\nexec setpriv --reuid=nobody --regid=nogroup --clear-groups "%s"\n' \
      "$game_dir/zorvan" >"$launcher"
    chmod 755 "$launcher"
  fi
  start_game "$launcher" "with $setup" || return
  geometry "$window"
  shoot_painted
  local strip
  strip=$(client_pixel "400 2")
  if [ "$strip" = "${colour[title_strip]}" ]; then pass "$setup: title strip tan"; else fail "$setup: title strip is $strip"; fi
  # The menu buttons' face has a tan rim that the middle column below the strip crosses; with no
  # picture at all, nothing there is tan.
  if [ ${#spoiled[@]} -eq ${#names[@]} ]; then
    if convert "$work/shot.png" -crop "1x130+$((X + 1 + 242))+$((Y + 1 + 31))" -format %c histogram:info: |
      grep -q "#${colour[title_strip]}"; then
      fail "$setup: a button face is drawn without its picture"
    else
      pass "$setup: no button face"
    fi
  fi

  if [[ " ${spoiled[*]} " == *" ${names[0]} "* ]]; then
    # Where the close button would be is title strip: a click there moves the window instead.
    click_on close
    if game_goes_on; then pass "$setup: a close button of no size does nothing"; else fail "$setup: a click where the close button would be ended the game"; fi
    xdo windowfocus --sync "$window"
    xdo key Escape
    end_status 3
    if [ "$status" = 0 ]; then pass "$setup: Escape ends it with status 0"; else fail "$setup: Escape: $status"; fi
  else
    click_on close
    end_status 3
    if [ "$status" = 0 ]; then pass "$setup: the close button ends it with status 0"; else fail "$setup: close: $status"; fi
  fi
  if [ "$status" != 0 ]; then
    kill "$game" 2>/dev/null
    tail -n 20 "$work/game.log"
  fi
}

for setup in no_folder empty_folder unreadable_files folders_for_files truncated_files \
  random_files huge_pictures; do
  run_case "$setup"
done
finish

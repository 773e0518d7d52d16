#!/usr/bin/env bash
# The player's language under Wine: in a Chinese and in an English session (LC_ALL given to
# Wine) the session's display language, and the box the game shows when its help page cannot be
# opened, titled, worded and buttoned from the catalogue compiled into the program.
# Arguments: the game, the layout tool, the tree's Wine prefix; ZORVAN_LANGUAGE_QUERY names the
# query program built for Windows.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u

built="$1"
prefix="$3"
query="${ZORVAN_LANGUAGE_QUERY:?names no language query}"
support="$(dirname "$0")/../support"
# shellcheck source=tests/support/wine_window.sh
source "$support/wine_window.sh"
# shellcheck source=tests/support/locale.sh
source "$support/locale.sh"
start_xvfb
wine_window_session "$prefix"

# A copy without its help page, so the box shows whatever the prefix knows of web pages.
folder="$work/game"
mkdir -p "$folder"
cp "$built" "$folder/"
for part in image icons; do
  [ -d "$(dirname "$built")/$part" ] && cp -r "$(dirname "$built")/$part" "$folder/"
done
zorvan="$folder/$(basename "$built")"

# Per session language: the display language Wine answers, the box's title, and its first line
# and button as the catalogue (or English) words them.
declare -A ui=([en_US]="en-US" [zh_CN]="zh-CN")
declare -A title=([en_US]="Help" [zh_CN]="说明")
declare -A first_line=([en_US]="The help page could not be opened." [zh_CN]="无法打开说明页。")
declare -A button=([en_US]="OK" [zh_CN]="确定")

for language in zh_CN en_US; do
  # Wine reads the language from the variable, but names X windows through the C library's
  # locale, which must exist for a title in Chinese.
  make_locale "$language" || finish
  session=(env LC_ALL="$language.UTF-8" LANGUAGE=)
  answered=$("${session[@]}" timeout 60 wine "$query" ui 2>/dev/null | tr -d '\r')
  if [[ " $answered " == *" ${ui[$language]} "* ]]; then
    pass "$language: Wine answers the display language $answered"
  else
    fail "$language: Wine answers the display language '$answered', not ${ui[$language]}"
  fi

  game_launcher=("${session[@]}" wine)
  start_game "$zorvan" "in $language" || finish
  geometry "$window"
  # Keys wait for the game's first frame, as the other tests' keys do.
  shoot_painted || fail "$language: the title strip never showed its tan"
  box=""
  find_box() { find_named "^${title[$language]}\$" && box=$found; }
  box_gone() { ! find_named "^${title[$language]}\$"; }
  xdo windowfocus --sync "$window"
  xdo key F1
  if wait_for 10 find_box; then
    pass "$language: F1 shows the box titled ${title[$language]}"
    texts=$("${session[@]}" timeout 60 wine "$query" texts "${title[$language]}" 2>/dev/null |
      tr -d '\r')
    if grep -qxF "${first_line[$language]}" <<<"$texts" && grep -qxF "${button[$language]}" <<<"$texts"; then
      pass "$language: it says \"${first_line[$language]}\" with the button ${button[$language]}"
    else
      fail "$language: the box holds '$texts', not \"${first_line[$language]}\" and ${button[$language]}"
    fi
    xdo windowfocus --sync "$box"
    xdo key Return
    wait_for 3 box_gone || fail "$language: Enter left the box open"
  else
    fail "$language: F1 showed no box titled ${title[$language]}"
  fi
  escape_ends_cleanly_under_wine
done
finish

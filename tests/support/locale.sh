# shellcheck shell=bash
# $work comes from the sourcing script, and the table is for it.
# shellcheck disable=SC2154,SC2034
# Locales made for one test in its own folder ($work/locales), so a test of a language needs
# nothing of the machine's locales but their sources (the locales package).

# Makes <language>.UTF-8 (en_US, zh_CN) under $work/locales and points LOCPATH there.
make_locale() {
  export LOCPATH="$work/locales"
  mkdir -p "$LOCPATH"
  [ -d "$LOCPATH/$1.UTF-8" ] && return 0
  localedef -i "$1" -f UTF-8 "$LOCPATH/$1.UTF-8" >"$work/localedef.log" 2>&1 ||
    { echo "FAIL: localedef $1: $(cat "$work/localedef.log")"; return 1; }
}

# What the game given says on the terminal without a display, in a session of <language>.
said_without_display() {
  make_locale "$2" || return 1
  env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL="$2.UTF-8" LANGUAGE= "$1" 2>&1
}

# The terminal message without a display, as each language says it.
declare -A no_display_message=(
  [en_US]="zorvan: cannot open display (DISPLAY is not set)"
  [zh_CN]="zorvan: 无法打开显示 （未设置 DISPLAY）"
)

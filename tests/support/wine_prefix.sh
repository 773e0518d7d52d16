# shellcheck shell=bash
# The Wine prefix of one Windows build tree: made once, by whichever test first needs it, and never
# ~/.wine. Source it, then call wine_prefix_ready PREFIX; it exports what every Wine run here uses.

wine_environment() {
  export WINEPREFIX=$1
  # Wine's own diagnostics off, no offer to install Mono or Gecko into the prefix, and no menu
  # entries or file associations written into the desktop of whoever runs the tests.
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  # A test's prefix knows nothing of the machine's display unless the test gives it one.
  export WINEARCH=win64
}

# Makes the prefix under a lock, so that tests started side by side make it once. A prefix that a
# broken run left half made (no marker) is made anew.
wine_prefix_ready() {
  local prefix=$1
  wine_environment "$prefix"
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    [ -f "$prefix/.zorvan-ready" ] && exit 0
    rm -rf "$prefix"
    # wineboot would look for a display for its first windows; none is needed for a prefix.
    DISPLAY= wine wineboot -i >/dev/null 2>&1 || exit 1
    # The scene's face: a Chinese Windows has SimSun; this prefix draws it with AR PL UMing.
    local key='HKCU\Software\Wine\Fonts\Replacements'
    DISPLAY= wine reg add "$key" /v SimSun /d "AR PL UMing CN" /f >/dev/null 2>&1 || exit 1
    DISPLAY= wine reg add "$key" /v 宋体 /d "AR PL UMing CN" /f >/dev/null 2>&1 || exit 1
    wineserver -w
    touch "$prefix/.zorvan-ready"
  ) 9>"$prefix.lock"
}

# Makes DIR a prefix of its own over a made one: its own registry, the made one's drive C. A Wine
# session (one wineserver per prefix) has one desktop process, on the display of the program that
# started the session, and every later program of the session draws through that desktop's
# driver: a session begun without a display shows no window, and one whose display ends loses its
# desktop. A window test runs in a session of its own, on its own display, and ends it.
wine_session_prefix() {
  local made=$1 dir=$2
  mkdir -p "$dir/dosdevices" || return 1
  cp -p "$made"/*.reg "$made/.update-timestamp" "$dir/" || return 1
  ln -s "$(cd "$made/drive_c" && pwd)" "$dir/dosdevices/c:" && ln -s / "$dir/dosdevices/z:"
}

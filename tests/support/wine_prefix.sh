# shellcheck shell=bash
# The Wine prefix of one Windows build tree: made once, by whichever test first needs it, and never
# ~/.wine. Source it, then call wine_prefix_ready PREFIX; it exports what every Wine run here uses.

wine_environment() {
  export WINEPREFIX=$1
  # Wine's own diagnostics off, and no offer to install Mono or Gecko into the prefix.
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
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

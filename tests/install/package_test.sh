#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree, lints it and its metadata, then
# installs it, plays the installed game under Xvfb, removes it and checks that nothing is left.
# Functions reached only through wait_for look unreachable to shellcheck.
# shellcheck disable=SC2317
set -u
# shellcheck source=tests/support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=tests/support/locale.sh
source "$(dirname "$0")/../support/locale.sh"

source_dir="$1"
version="$2"
# The build tree holds the list of what ships, which layout.sh reads.
build="$3"
# shellcheck source=tests/install/layout.sh
source "$(dirname "$0")/layout.sh"
# Where the package puts what a plain install puts in lib/zorvan and bin.
home=usr/libexec/zorvan
data=usr/share/games/zorvan
skipped=77

# The package leaves the machine as the test found it, however the test ends.
we_installed=0
remove_package() {
  [ "$we_installed" = 1 ] || return 0
  package_known && dpkg_waiting --purge zorvan >/dev/null 2>&1
  we_installed=0
}
trap 'remove_package; cleanup' EXIT
trap 'exit 1' INT TERM HUP

package_known() {
  local state
  state=$(dpkg-query -W -f='${db:Status-Status}' zorvan 2>/dev/null)
  [ -n "$state" ] && [ "$state" != not-installed ]
}

# Other package work on the machine holds dpkg's lock for a while: wait for it, up to two minutes.
dpkg_waiting() {
  local tries=0
  until dpkg "$@" >"$work/dpkg.log" 2>&1; do
    grep -qi 'lock' "$work/dpkg.log" && [ $((tries += 1)) -lt 120 ] || return 1
    sleep 1
  done
}

copy_sources() {
  mkdir "$work/src"
  if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked files deleted in the work tree are not part of it.
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
      tar --null --ignore-failed-read -T - -cf - 2>/dev/null) | tar -xf - -C "$work/src"
  else
    (cd "$source_dir" && tar --exclude='./build*' --exclude=./.git -cf - .) | tar -xf - -C "$work/src"
  fi
}

build_package() {
  # dpkg-buildpackage writes the package beside the tree it builds, here in $work.
  if ! copy_sources || ! (cd "$work/src" && DEB_BUILD_OPTIONS="parallel=2 noddebs" \
    timeout 1200 dpkg-buildpackage -b -us -uc) >"$work/build.log" 2>&1; then
    fail "dpkg-buildpackage: $(tail -n 30 "$work/build.log")"
    finish
  fi
  deb="$work/zorvan_${version}_$(dpkg --print-architecture).deb"
  if [ -f "$deb" ]; then pass "built $(basename "$deb")"; else fail "no $deb: $(ls "$work")" && finish; fi
}

check_control() {
  local got
  for expected in "Package=zorvan" "Version=$version" "Section=games"; do
    got=$(dpkg-deb -f "$deb" "${expected%%=*}")
    if [ "${expected%%=*}=$got" = "$expected" ]; then pass "$expected"; else fail "${expected%%=*}: '$got'"; fi
  done
  got=$(dpkg-deb -f "$deb" Depends)
  for needed in libgtk-3-0 fonts-arphic-uming; do
    if [[ "$got" == *"$needed"* ]]; then pass "depends on $needed"; else fail "no $needed in Depends: $got"; fi
  done
}

check_lintian() {
  # Root is told that lintian would rather not run as root: that note is not a finding.
  lintian --display-info --display-experimental --pedantic --fail-on error,warning "$deb" \
    >"$work/lintian.log" 2>/dev/null
  local status=$?
  sed 's/^/  lintian: /' "$work/lintian.log"
  if [ "$status" = 0 ] && ! grep -q '^[EW]: ' "$work/lintian.log"; then
    pass "lintian: no error, no warning"
  else
    fail "lintian (status $status)"
  fi
}

# Package paths in $contents, one a line, without the leading ./; directories end with /.
list_contents() {
  dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' >"$work/contents"
}

check_contents() {
  local missing=() file packaged
  for file in "${installed_files[@]}" share/man/man6/zorvan.6.gz; do
    case "$file" in
      lib/zorvan/zorvan) packaged=$home/zorvan ;;
      lib/zorvan/*) packaged=$data/${file#lib/zorvan/} ;;
      *) packaged=usr/$file ;;
    esac
    [ -f "$work/unpacked/$packaged" ] || missing+=("$packaged")
  done
  for file in usr/share/doc/zorvan/copyright usr/share/doc/zorvan/changelog.gz; do
    [ -f "$work/unpacked/$file" ] || missing+=("$file")
  done
  if [ ${#missing[@]} -eq 0 ]; then pass "every file in the package"; else fail "not in the package: ${missing[*]}"; fi

  local links=("usr/games/zorvan -> ../libexec/zorvan/zorvan") entry
  for entry in image icons help; do links+=("$home/$entry -> ../../share/games/zorvan/$entry"); done
  for entry in "${links[@]}"; do
    if [ "$(readlink "$work/unpacked/${entry%% -> *}")" = "${entry#* -> }" ]; then
      pass "link $entry"
    else
      fail "link ${entry%% -> *}: $(ls -l "$work/unpacked/${entry%% -> *}" 2>&1)"
    fi
  done
}

check_manual() {
  local page="$work/unpacked/usr/share/man/man6/zorvan.6.gz"
  MANWIDTH=80 man --warnings -l "$page" >"$work/man.txt" 2>"$work/man.log"
  if [ -s "$work/man.log" ]; then fail "man warns: $(cat "$work/man.log")"; else pass "man: no warning"; fi
  if grep -q '^ZORVAN(6)' "$work/man.txt" && [ "$(wc -L <"$work/man.txt")" -le 80 ]; then
    pass "zorvan(6) renders in 80 columns"
  else
    fail "zorvan(6) rendered: $(head -n 5 "$work/man.txt")"
  fi
}

check_metadata() {
  local desktop="$work/unpacked/usr/share/applications/$app_id.desktop"
  local metainfo="$work/unpacked/usr/share/metainfo/$app_id.metainfo.xml"
  if desktop-file-validate "$desktop" >"$work/validate.log" 2>&1; then
    pass "desktop-file-validate"
  else
    fail "desktop-file-validate: $(cat "$work/validate.log")"
  fi
  if grep -qx "StartupWMClass=$app_id" "$desktop"; then pass "StartupWMClass=$app_id"; else fail "no StartupWMClass=$app_id"; fi
  if grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo"; then
    pass "the metainfo launches $app_id.desktop"
  else
    fail "the metainfo names no launchable $app_id.desktop"
  fi
  # Two findings stay: the id keeps its capital letter, and this validator predates <developer>.
  appstreamcli validate --pedantic --no-net "$metainfo" >"$work/validate.log" 2>&1
  local status=$?
  local findings
  findings=$(grep -E '^[EWIP]: ' "$work/validate.log" |
    grep -v -E '^P: [^ ]+ cid-contains-uppercase-letter|^I: [^ ]+ unknown-tag developer$')
  if [ "$status" = 0 ] && [ -z "$findings" ]; then
    pass "appstreamcli validate --pedantic"
  else
    fail "appstreamcli validate (status $status): $(cat "$work/validate.log")"
  fi
}

has_window_icon() { xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q '_NET_WM_ICON(CARDINAL) = '; }

check_installed_game() {
  if package_known; then
    fail "zorvan is already installed here; remove it with dpkg -r zorvan, the test puts its own"
    return
  fi
  we_installed=1
  if ! dpkg_waiting -i "$deb"; then
    fail "dpkg -i: $(cat "$work/dpkg.log")"
    return
  fi
  pass "dpkg -i"
  if [ -f "/$home/help/index.html" ]; then pass "the help page beside the executable"; else fail "no /$home/help/index.html"; fi
  local said
  said=$(said_without_display /usr/games/zorvan zh_CN)
  if [ "$said" = "${no_display_message[zh_CN]}" ]; then pass "speaks Chinese in a Chinese session"; else fail "in Chinese: '$said'"; fi

  start_xvfb
  start_game /usr/games/zorvan "from /usr/games/zorvan" || return
  geometry "$window"
  # The title strip's tan and the window icon come from the pictures and icons beside the executable.
  if shoot_painted; then pass "artwork found: title strip tan"; else fail "title strip is $(pixel $((X + 401)) $((Y + 3)))"; fi
  if wait_for 3 has_window_icon; then pass "window icon found"; else fail "no window icon"; fi
  xdo windowfocus --sync "$window"
  xdo key Escape
  end_status 3
  if [ "$status" = 0 ]; then pass "Escape ends it with status 0"; else fail "Escape: $status"; fi
}

check_removed() {
  if ! dpkg_waiting -r zorvan; then
    fail "dpkg -r: $(cat "$work/dpkg.log")"
    return
  fi
  if package_known; then fail "dpkg still knows zorvan after dpkg -r"; else pass "dpkg -r"; fi
  we_installed=0
  local left=() path
  while read -r path; do
    # Shared folders such as usr/share/icons stay; the package's own go with its files.
    case "$path" in
      */ ) [[ "$path" == *zorvan* ]] && [ -e "/$path" ] && left+=("/$path") ;;
      * ) { [ -e "/$path" ] || [ -L "/$path" ]; } && left+=("/$path") ;;
    esac
  done <"$work/contents"
  if [ ${#left[@]} -eq 0 ]; then pass "nothing of the package left"; else fail "left after dpkg -r: ${left[*]}"; fi
}

build_package
check_control
check_lintian
list_contents
dpkg-deb -x "$deb" "$work/unpacked"
check_contents
check_manual
check_metadata
if [ "$(id -u)" -ne 0 ]; then
  echo "Installing the package needs root: those checks are skipped."
  [ "$failures" -eq 0 ] && exit "$skipped"
  finish
fi
check_installed_game
[ "$we_installed" = 1 ] && check_removed
finish

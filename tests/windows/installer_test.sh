#!/usr/bin/env bash
# The Windows Installer package under Wine: installed silently over an older version, the files,
# shortcut and Apps & features entry where they belong, the installed game started from its
# folder, and nothing left after the uninstall; and the portable zip holding the same folder.
# Arguments: the package, an older version's package, the zip, the build's shipped_files.sh, the
# tree's Wine prefix, and the version and publisher the package's entry shows.
# Functions reached only through wait_for look unreachable, and the lists of shipped_files.sh
# unassigned, to shellcheck.
# shellcheck disable=SC2317,SC2154
set -u

msi="$1"
older_msi="$2"
zip_file="$3"
shipped_list="$4"
prefix="$5"
display_version="$6"
publisher="$7"
build=$(dirname "$shipped_list")
support="$(dirname "$0")/../support"
# shellcheck source=tests/support/wine_window.sh
source "$support/wine_window.sh"
# shellcheck source=/dev/null
source "$shipped_list" || exit 1
start_xvfb
wine_window_session "$prefix"

# The session's drive C is its own: a tree of links to the made prefix's files in folders of its
# own, so what the installer writes and removes stays in this session, whatever the test leaves.
made_c=$(cd "$prefix/drive_c" && pwd)
rm "$wine_session/dosdevices/c:"
cp -rs "$made_c" "$wine_session/drive_c" || {
  fail "cannot make the session's drive C"
  finish
}
ln -s ../drive_c "$wine_session/dosdevices/c:"
drive_c=$wine_session/drive_c
game_folder="$drive_c/Program Files/Zorvan"
windows_path() { local p=${1//\//\\}; echo "Z:$p"; }

# Every entry of Apps & features named Zorvan, as "key value-name value" lines of its values,
# read into $work/entries once per state.
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
read_entries() {
  wine_program reg query "$uninstall_key" /s | awk '
    /^HKEY_/ { key = $0; next }
    /^    [^ ]/ {
      name = $1; value = $0
      sub(/^    [^ ]+ +REG_[A-Z_]+ */, "", value)
      values[key, name] = value; keys[key] = 1
    }
    END { for (k in keys) if (values[k, "DisplayName"] == "Zorvan") for (kn in values) {
      split(kn, part, SUBSEP); if (part[1] == k) print k, part[2], values[kn] } }' >"$work/entries"
}
entry_keys() { awk '{print $1}' "$work/entries" | sort -u; }
entry_value() { awk -v n="$1" '$2 == n { sub(/^[^ ]+ [^ ]+ /, ""); print }' "$work/entries"; }
# Where the shortcut may stand: the common Programs folder, or the user's.
shortcuts() {
  find "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
    "$drive_c"/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs \
    -iname 'Zorvan*.lnk' 2>/dev/null
}

# --- The older version first, then this one over it.
if wine_program msiexec /i "$(windows_path "$older_msi")" /qn >"$work/older.log"; then
  pass "the older package installs silently"
else
  fail "msiexec /i of the older package: $(cat "$work/older.log")"
fi
read_entries
older_keys=$(entry_keys)
older_version=$(entry_value DisplayVersion)
if [ "$(wc -w <<<"$older_keys")" = 1 ] && [ -n "$older_version" ] && [ "$older_version" != "$display_version" ]; then
  pass "one entry for the older version, $older_version"
else
  fail "after the older install: entries '$older_keys', version '$older_version'"
fi

if wine_program msiexec /i "$(windows_path "$msi")" /qn >"$work/install.log"; then
  pass "the package installs silently over the older one"
else
  fail "msiexec /i: $(cat "$work/install.log")"
fi

# --- One entry left, this version's, with what Apps & features shows.
read_entries
keys=$(entry_keys)
if [ "$(wc -w <<<"$keys")" = 1 ] && [ "$keys" != "$older_keys" ]; then
  pass "the upgrade leaves one entry, not the older one's"
else
  fail "entries after the upgrade: '$keys' (the older one was '$older_keys')"
fi
check_value() {
  local got
  got=$(entry_value "$1")
  if [ "$got" = "$2" ]; then pass "$1 is $2"; else fail "$1 is '$got', not '$2'"; fi
}
check_value DisplayName Zorvan
check_value DisplayVersion "$display_version"
check_value Publisher "$publisher"
check_value DisplayIcon 'C:\Program Files\Zorvan\zorvan.exe,0'
check_value InstallLocation "C:\\Program Files\\Zorvan\\"
if [ -n "$(entry_value EstimatedSize)" ]; then pass "the entry states a size"; else fail "no EstimatedSize"; fi

# The older package refuses to go over the newer one, which stays.
wine_program msiexec /i "$(windows_path "$older_msi")" /qn >"$work/downgrade.log"
refused=$?
# Windows Installer's "the install failed", 1603, of which a Unix status keeps the low byte.
if [ "$refused" = $((1603 & 255)) ]; then
  pass "the older package refuses to replace the newer one"
else
  fail "the older package over the newer one: status $refused, not 1603's $((1603 & 255))"
fi
read_entries
if [ "$(entry_keys)" = "$keys" ]; then pass "the newer entry stays alone"; else fail "entries after the refused downgrade: $(entry_keys)"; fi

# --- The game's folder in Program Files: the executable and every shipped file, as built.
same=0
for file in zorvan.exe "${shipped_files[@]}"; do
  if cmp -s "$build/$file" "$game_folder/$file"; then
    same=$((same + 1))
  else
    fail "C:\\Program Files\\Zorvan\\$file is missing or not the build's"
  fi
done
[ "$same" = $((${#shipped_files[@]} + 1)) ] && pass "all $same files in C:\\Program Files\\Zorvan, as built"

# The Start menu shortcut: one, to the installed executable, with the package's icon.
links=$(shortcuts)
if [ -n "$links" ] && [ "$(wc -l <<<"$links")" = 1 ]; then
  pass "one Start menu shortcut: ${links#"$drive_c"/}"
  # A link holds its paths in UTF-16: read without the zero bytes.
  link_text=$(tr -d '\0' <"$links")
  if grep -qaF 'C:\Program Files\Zorvan\zorvan.exe' <<<"$link_text"; then
    pass "it starts C:\\Program Files\\Zorvan\\zorvan.exe"
  else
    fail "the shortcut names no C:\\Program Files\\Zorvan\\zorvan.exe"
  fi
  if grep -qaF 'zorvan.ico' <<<"$link_text"; then pass "it has the game's icon"; else fail "the shortcut has no icon of the game's"; fi
else
  fail "Start menu shortcuts: '${links:-none}'"
fi

# --- The installed game, started from its folder, shows its window and ends on Escape.
cd "$game_folder" || fail "no game folder to start from"
start_game 'C:\Program Files\Zorvan\zorvan.exe' "from C:\\Program Files\\Zorvan" || finish
cd "$work" || exit 1
geometry "$window"
if shoot_painted; then pass "the installed game paints its window"; else fail "the title strip never showed its tan"; fi
escape_ends_cleanly_under_wine

# --- Uninstalled: no file, shortcut or key of the game's left.
if wine_program msiexec /x "$(windows_path "$msi")" /qn >"$work/uninstall.log"; then
  pass "the package uninstalls silently"
else
  fail "msiexec /x: $(cat "$work/uninstall.log")"
fi
if [ ! -e "$game_folder" ]; then pass "no C:\\Program Files\\Zorvan"; else fail "left behind: $(cd "$game_folder" && find . | head -n5)"; fi
links=$(shortcuts)
if [ -z "$links" ]; then pass "no shortcut"; else fail "shortcut left: $links"; fi
read_entries
if [ -z "$(entry_keys)" ]; then pass "no Apps & features entry"; else fail "entry left: $(entry_keys)"; fi
# Nothing of the product anywhere in the registry: its entry, its records in Windows
# Installer's keys, its installed files' paths.
wine_program regedit /E 'C:\registry.reg' >/dev/null
if [ ! -s "$drive_c/registry.reg" ]; then
  fail "regedit exported no registry"
elif iconv -f UTF-16 -t UTF-8 "$drive_c/registry.reg" | grep -iE 'zorvan' >"$work/left.txt"; then
  fail "the registry still names the game: $(head -n5 "$work/left.txt")"
else
  pass "nothing in the registry names the game"
fi
# Every file the session made on drive C is a file of its own among the links: none is left but
# the export, Windows Installer's copy of the package and the icon it kept for the entry among
# them.
left=$(find "$drive_c" ! -type l ! -type d ! -path "$drive_c/registry.reg" | sed "s|^$drive_c/||")
if [ -z "$left" ]; then pass "no file left on drive C"; else fail "files left on drive C: $(head -n5 <<<"$left")"; fi

# --- The portable zip: the same folder, as built, under Zorvan/.
expected=$(printf 'Zorvan/%s\n' zorvan.exe "${shipped_files[@]}" | sort)
listed=$(unzip -Z1 "$zip_file" | grep -v '/$' | sort)
if [ "$listed" = "$expected" ]; then
  pass "the zip holds Zorvan/ with the executable and every shipped file"
else
  fail "the zip holds: $(diff <(echo "$expected") <(echo "$listed") | head -n5)"
fi
differ=0
for file in zorvan.exe "${shipped_files[@]}"; do
  unzip -p "$zip_file" "Zorvan/$file" | cmp -s - "$build/$file" || differ=$((differ + 1))
done
if [ "$differ" = 0 ]; then pass "each file in the zip is the build's"; else fail "$differ file(s) in the zip differ from the build's"; fi
finish

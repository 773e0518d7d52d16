#!/usr/bin/env bash
# Fails when a source file includes a header its folder may not include, naming file and include.
#
# Each row: a file pattern (a bash glob relative to the root, where * also crosses folders, so a
# subfolder's row stands above its parent's) and the kinds of header its files may include; the
# first row that matches a file is its row. A file that no row matches fails too,
# so a new folder needs a row. The kinds:
#   std          the C++ standard library (<vector>, <cstdint>)
#   posix        system headers (<unistd.h>, <sys/wait.h>)
#   cairo pango gdk-pixbuf glib gtk
#                the toolkit libraries (gtk covers GDK too)
#   windows      the Windows SDK's headers (<windows.h>, <wincodec.h>)
#   fontconfig freetype
#                the font libraries beneath Pango: the game reaches fonts through Pango only
#   platform     the platform interfaces, platform/*.h: toolkit-free by their own row below
#   draw gdi gtk-host win-host test-host
#                platform/draw/, platform/gdi/, platform/gtk/, platform/win/, platform/test/
#   puzzle scene board app facts
#                those folders; facts is res/GameFacts.h
#   local        a header beside the file ("Canvas.h")
#   any          everything
# An include written through a macro counts only where the macro's library is known by its name
# (FreeType's FT_*_H); any other macro, or anything else after #include, fails as unknown.
root="$1"
# shellcheck source=tests/hygiene/source_files.sh
source "$(dirname "$0")/source_files.sh"

rules=(
  "puzzle/*                 std puzzle"
  "scene/*                  std platform scene"
  "board/*                  std platform scene puzzle board facts"
  "app/main.cpp             std platform scene puzzle board app facts gtk-host win-host"
  "app/*                    std platform scene puzzle board app facts"
  "platform/draw/*          std posix platform draw cairo pango gdk-pixbuf glib"
  "platform/gtk/*           std posix platform draw gtk-host gtk cairo pango gdk-pixbuf glib"
  "platform/gdi/*           std platform gdi windows"
  "platform/win/*           std platform gdi win-host windows"
  "platform/test/*          std platform test-host"
  # Everything else in platform/ itself, the interfaces above all: no toolkit and no game, so a
  # new platform/X.h or a toolkit-free platform/X.cpp needs no row of its own.
  "platform/*               std platform"
  "res/GameFacts.h          std"
  "res/art/*                std posix platform facts local cairo pango gdk-pixbuf glib libpng"
  "tests/*                  any"
  "bench/*                  any"
)

kind_of() {
  case "$1" in
    '<gtk/'* | '<gdk/'*) echo gtk ;;
    '<cairo'*) echo cairo ;;
    '<pango/'*) echo pango ;;
    '<gdk-pixbuf/'*) echo gdk-pixbuf ;;
    '<fontconfig/'*) echo fontconfig ;;
    '<png.h>') echo libpng ;;
    '<ft2build.h>' | '<freetype/'*) echo freetype ;;
    '<glib'* | '<gio/'* | '<gobject/'*) echo glib ;;
    '<windows.h>' | '<wincodec.h>' | '<commctrl.h>' | '<shellapi.h>' | '<shlwapi.h>' | \
      '<objbase.h>' | '<ole2.h>' | '<unknwn.h>' | '<oleacc.h>' | '<uiautomation'*'.h>' | \
      '<windowsx.h>' | '<shlobj.h>' | '<psapi.h>') echo windows ;;
    '<'*'.h>') echo posix ;;
    '<'*) echo std ;;
    '"platform/draw/'*) echo draw ;;
    '"platform/gdi/'*) echo gdi ;;
    '"platform/gtk/'*) echo gtk-host ;;
    '"platform/win/'*) echo win-host ;;
    '"platform/test/'*) echo test-host ;;
    '"platform/'*/*) echo unknown ;;
    '"platform/'*) echo platform ;;
    '"puzzle/'*) echo puzzle ;;
    '"scene/'*) echo scene ;;
    '"board/'*) echo board ;;
    '"app/'*) echo app ;;
    '"res/GameFacts.h"') echo facts ;;
    '"'*/*) echo unknown ;;
    '"'*) echo local ;;
    FT_*_H) echo freetype ;;
    *) echo unknown ;;
  esac
}

allowed_for() {
  local file=$1 row pattern
  for row in "${rules[@]}"; do
    read -r pattern kinds <<<"$row"
    # shellcheck disable=SC2053  # the pattern is a glob on purpose
    if [[ $file == $pattern ]]; then
      echo "$kinds"
      return
    fi
  done
}

# What each #include (or #include_next) of a file names, one a line: a header in <> or "", or
# else the first word after it, such as a macro. Lines continued with a backslash are read whole.
includes_of() {
  awk '
    { line = held $0; held = "" }
    /\\$/ { held = substr(line, 1, length(line) - 1); next }
    line ~ /^[ \t]*#[ \t]*include(_next)?([ \t<"]|$)/ {
      sub(/^[ \t]*#[ \t]*include(_next)?[ \t]*/, "", line)
      if (match(line, /^<[^>]*>/) || match(line, /^"[^"]*"/) || match(line, /^[^ \t]+/)) {
        print substr(line, RSTART, RLENGTH)
      } else {
        print "(nothing)"
      }
    }' "$1"
}

failures=0
cd "$root" || exit 2
while IFS= read -r file; do
  kinds=$(allowed_for "$file")
  if [ -z "$kinds" ]; then
    echo "$file: no row in the include table"
    failures=$((failures + 1))
    continue
  fi
  [ "$kinds" = any ] && continue
  while IFS= read -r header; do
    kind=$(kind_of "$header")
    if [[ " $kinds " != *" $kind "* ]]; then
      echo "$file: #include $header ($kind; this folder may include: $kinds)"
      failures=$((failures + 1))
    fi
  done < <(includes_of "$file")
done < <(cpp_sources .)

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) outside the table"
  exit 1
fi
echo "every include is one its folder may have"

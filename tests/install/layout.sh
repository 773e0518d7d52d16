# shellcheck shell=bash
# The files an install puts under its prefix, shared by the install and package checks; what
# ships beside the executable comes from the build's own list in $build, set by the sourcing script.
# shellcheck disable=SC2034,SC2154
# shellcheck source=/dev/null
source "$build/shipped_files.sh" || exit 1
# shellcheck source=/dev/null
source "$build/catalogues.sh" || exit 1
app_id=io.github.zorvan.Zorvan
installed_files=(lib/zorvan/zorvan "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml")
for file in "${shipped_files[@]}"; do installed_files+=("lib/zorvan/$file"); done
for language in "${languages[@]}"; do installed_files+=("share/locale/$language/LC_MESSAGES/zorvan.mo"); done
for size in "${icon_sizes[@]}"; do installed_files+=("share/icons/hicolor/${size}x$size/apps/$app_id.png"); done
# bin/zorvan is a link to this, relative so that the tree can move as a whole.
launcher_target=../lib/zorvan/zorvan

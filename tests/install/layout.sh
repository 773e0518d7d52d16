# shellcheck shell=bash
# The files an install puts under its prefix, shared by the install and package checks.
# shellcheck disable=SC2034
app_id=io.github.zorvan.Zorvan
installed_files=(lib/zorvan/zorvan lib/zorvan/help/index.html
  "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml")
for image in img_close.gif img_btn_normal.png img_btn_hover.png img_bar_01.jpg img_bk_01.png \
  img_ai.jpg img_menu_bk_01.jpg; do
  installed_files+=("lib/zorvan/image/$image" "lib/zorvan/image/${image%.*}@2x.${image##*.}")
done
for size in 32 48 64 128 256; do
  installed_files+=("lib/zorvan/icons/zorvan-$size.png" "share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
# bin/zorvan is a link to this, relative so that the tree can move as a whole.
launcher_target=../lib/zorvan/zorvan

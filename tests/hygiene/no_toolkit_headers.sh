#!/usr/bin/env bash
# Fails when code outside platform/ includes a GTK, GDK, GLib, cairo, Pango or gdk-pixbuf header.
root="$1"
hits=$(grep -rnE '#\s*include\s*[<"](gtk|gdk|glib|gio|gobject|cairo|pango|gdk-pixbuf)[/.a-z-]*' \
  "$root/app" "$root/scene" "$root/puzzle" 2>/dev/null)
if [ -n "$hits" ]; then
  echo "toolkit headers outside platform/:"
  echo "$hits"
  exit 1
fi
echo "no toolkit headers outside platform/"

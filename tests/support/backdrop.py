#!/usr/bin/python3
"""A desktop window of one colour over the whole screen, for a compositor whose own desktop is
black or a gradient: what shows through the game's corners can then be told apart. Runs until
stopped. Argument: the colour, as GTK reads it ("white")."""
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402

window = Gtk.Window(title="backdrop")
window.set_type_hint(Gdk.WindowTypeHint.DESKTOP)
window.set_decorated(False)
# Larger than any test's screen, also where a compositor scales an X11 window.
window.set_default_size(4096, 4096)
window.move(0, 0)
css = Gtk.CssProvider()
css.load_from_data(("window { background-color: %s; }" % sys.argv[1]).encode())
window.get_style_context().add_provider(css, Gtk.STYLE_PROVIDER_PRIORITY_APPLICATION)
window.connect("destroy", Gtk.main_quit)
window.show()
Gtk.main()

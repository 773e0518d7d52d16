# shellcheck shell=bash
# What GTK's default theme paints where the game's own pixels stop: the window menu and the About
# box are GTK's widgets. A session with a config home of its own and no settings daemon gets that
# theme.

# Menu background, a few pixels inside the popup.
gtk_menu_background=FFFFFF
# Dialog background, just inside the About box.
gtk_dialog_background=F6F5F4

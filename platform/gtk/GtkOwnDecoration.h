// Telling the desktop that the window draws its whole frame itself.
#pragma once

#include <gtk/gtk.h>

namespace platform {

// Before the window is realised: on Wayland, where GTK leaves an undecorated window to the
// compositor's decoration, the window announces its own, so no title bar, frame or shadow of
// the desktop's comes around it. On X11 being undecorated already says so.
void DrawOwnDecoration(GtkWidget* window);

}  // namespace platform

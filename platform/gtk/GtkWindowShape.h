// The window's rounded shape on GTK: transparency and an input region on a composited screen, the
// window system's shape where nothing composites.
#pragma once

#include <gtk/gtk.h>

#include "platform/WindowHost.h"

namespace platform {

// Before the window is realised: an RGBA visual where the screen has one, and no background of
// GTK's own, so that what the game leaves clear is see-through once a compositor blends it.
void PrepareSeeThrough(GtkWidget* window);

// Cuts the window to shape: on a composited screen with an RGBA window only its input, the look
// coming from ClearOutsideShape; otherwise the window system's shape. Call again when
// compositing or the window's scale changes.
void ApplyShape(GtkWidget* window, const WindowShape& shape);

// Paints every pixel of the window outside shape clear; cr is the window's paint, in logical
// pixels from the window's origin.
void ClearOutsideShape(cairo_t* cr, const WindowShape& shape);

}  // namespace platform

// The About box as a GTK dialog, modal over the game's window.
#pragma once

#include <gtk/gtk.h>

#include "platform/WindowHost.h"

namespace platform {

// Shows the box and returns when it has been closed and destroyed.
void RunAboutBox(GtkWindow* parent, const AboutBoxContent& content);

}  // namespace platform

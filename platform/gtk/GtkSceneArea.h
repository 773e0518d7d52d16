// The drawing area the game paints into, whose ATK object shows the client's scene to assistive
// technology as controls of their own.
#pragma once

#include <gtk/gtk.h>

#include <string_view>

#include "platform/WindowHost.h"

namespace platform {

// A new drawing area; it belongs to whatever container it is added to.
GtkWidget* NewSceneArea();
// The client the area describes while a run lasts; null when the run ends. Takes the keyboard
// focus of the window for the area, so assistive technology finds the focus inside the scene.
void SetSceneClient(GtkWidget* area, WindowClient* client);
// The client's description has changed; costs nothing until something has asked for it.
void SceneChanged(GtkWidget* area);
void AnnounceInScene(GtkWidget* area, std::u16string_view text);

}  // namespace platform

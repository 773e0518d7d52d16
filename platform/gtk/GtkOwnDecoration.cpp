// Announces the window's own decoration to a Wayland compositor as the window is realised.
#include "platform/gtk/GtkOwnDecoration.h"

#ifdef GDK_WINDOWING_WAYLAND
#include <gdk/gdkwayland.h>
#endif

namespace platform {
namespace {

void OnRealize(GtkWidget* window, gpointer) {
#ifdef GDK_WINDOWING_WAYLAND
  GdkWindow* surface = gtk_widget_get_window(window);
  if (GDK_IS_WAYLAND_WINDOW(surface)) gdk_wayland_window_announce_csd(surface);
#else
  (void)window;
#endif
}

}  // namespace

void DrawOwnDecoration(GtkWidget* window) {
  g_signal_connect(window, "realize", G_CALLBACK(OnRealize), nullptr);
}

}  // namespace platform

// Follows the desktop's high-contrast setting: GNOME's switch sets a high-contrast GTK theme,
// which GTK 3 reports as its gtk-theme-name setting, from XSETTINGS on X11 and from GSettings on
// Wayland, and notifies as it changes. A theme named in GTK_THEME is the one GTK wears for the
// whole run, and counts as the desktop's.
#pragma once

#include <gtk/gtk.h>

#include <functional>

namespace platform {

class GtkHighContrast {
 public:
  // Watches the settings of widget's screen; changed hears every change of the answer, on the
  // UI thread, for the watch's lifetime.
  GtkHighContrast(GtkWidget* widget, std::function<void(bool on)> changed);
  ~GtkHighContrast();
  GtkHighContrast(const GtkHighContrast&) = delete;
  GtkHighContrast& operator=(const GtkHighContrast&) = delete;

  bool On() const { return on_; }

 private:
  static void OnThemeName(GtkSettings* settings, GParamSpec* property, gpointer self);

  GtkSettings* settings_;  // GTK's own for the screen: not owned
  std::function<void(bool on)> changed_;
  bool on_;
};

}  // namespace platform

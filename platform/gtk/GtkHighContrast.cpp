// Reads the GTK theme's name, the setting's or the one GTK_THEME forces, and tells a high-contrast
// one apart.
#include "platform/gtk/GtkHighContrast.h"

#include <string_view>
#include <utility>

namespace platform {
namespace {

// The names GNOME's high-contrast switch gives the theme, dark text on light and light on dark.
bool IsHighContrastName(std::string_view theme) {
  return theme == "HighContrast" || theme == "HighContrastInverse";
}

bool IsHighContrastTheme(GtkSettings* settings) {
  // GTK loads the theme GTK_THEME names, a variant after a colon, whatever the setting says.
  const gchar* forced = g_getenv("GTK_THEME");
  if (forced != nullptr && *forced != '\0') {
    const std::string_view theme = forced;
    return IsHighContrastName(theme.substr(0, theme.find(':')));
  }
  gchar* name = nullptr;
  g_object_get(settings, "gtk-theme-name", &name, nullptr);
  const bool on = IsHighContrastName(name != nullptr ? name : "");
  g_free(name);
  return on;
}

}  // namespace

GtkHighContrast::GtkHighContrast(GtkWidget* widget, std::function<void(bool on)> changed)
    : settings_(gtk_settings_get_for_screen(gtk_widget_get_screen(widget))),
      changed_(std::move(changed)),
      on_(IsHighContrastTheme(settings_)) {
  g_signal_connect(settings_, "notify::gtk-theme-name", G_CALLBACK(&GtkHighContrast::OnThemeName),
                   this);
}

GtkHighContrast::~GtkHighContrast() { g_signal_handlers_disconnect_by_data(settings_, this); }

void GtkHighContrast::OnThemeName(GtkSettings* settings, GParamSpec*, gpointer self) {
  auto* watch = static_cast<GtkHighContrast*>(self);
  const bool on = IsHighContrastTheme(settings);
  if (on == watch->on_) return;
  watch->on_ = on;
  watch->changed_(on);
}

}  // namespace platform

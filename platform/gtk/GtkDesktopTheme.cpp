// Starting GTK on a blank theme and loading the desktop's on demand.
#include "platform/gtk/GtkDesktopTheme.h"

#include <gtk/gtk.h>

#include <cstdlib>

// Made by the build from the blank theme's resource list.
extern "C" void zorvan_blank_theme_register_resource(void);

namespace platform {
namespace {

constexpr char kThemeVariable[] = "GTK_THEME";
// Where GTK looks for the style sheet of a theme of its own.
constexpr char kBlankThemeSheet[] = "/org/gtk/libgtk/theme/" ZORVAN_BLANK_THEME "/gtk.css";

}  // namespace

BlankThemeAtStart::BlankThemeAtStart() {
  if (const char* theme = std::getenv(kThemeVariable)) userTheme_ = theme;
  // GTK looks for a theme among its own resources first, so the blank one needs no file. It is
  // registered once per process.
  if (!g_resources_get_info(kBlankThemeSheet, G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr, nullptr,
                            nullptr)) {
    zorvan_blank_theme_register_resource();
  }
  setenv(kThemeVariable, ZORVAN_BLANK_THEME, 1);
}

BlankThemeAtStart::~BlankThemeAtStart() {
  if (userTheme_) {
    setenv(kThemeVariable, userTheme_->c_str(), 1);
  } else {
    unsetenv(kThemeVariable);
  }
}

void LoadDesktopTheme() {
  // GTK rereads the theme whenever its name is said to change, from the variable, then the
  // desktop's settings.
  g_object_notify(G_OBJECT(gtk_settings_get_default()), "gtk-theme-name");
}

}  // namespace platform

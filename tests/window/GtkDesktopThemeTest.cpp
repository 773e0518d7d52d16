// The blank theme GTK starts with: found where GTK looks, and the user's GTK_THEME back after.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/gtk/GtkDesktopTheme.h"

namespace {

std::optional<std::string> ThemeVariable() {
  const char* value = std::getenv("GTK_THEME");
  return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

TEST(GtkDesktopThemeTest, BlankWhileStartingThenTheUsersAgain) {
  const std::optional<std::string> cases[] = {std::nullopt, "Adwaita:dark", ""};
  for (const std::optional<std::string>& user : cases) {
    SCOPED_TRACE(user ? "GTK_THEME=" + *user : "no GTK_THEME");
    if (user) {
      setenv("GTK_THEME", user->c_str(), 1);
    } else {
      unsetenv("GTK_THEME");
    }
    {
      const platform::BlankThemeAtStart blank;
      const std::optional<std::string> during = ThemeVariable();
      ASSERT_TRUE(during.has_value());
      // GTK takes a theme from its resources before any folder; a name it cannot find there
      // would fall back to the full default theme.
      const std::string sheet = "/org/gtk/libgtk/theme/" + *during + "/gtk.css";
      EXPECT_TRUE(g_resources_get_info(sheet.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr,
                                       nullptr, nullptr))
          << sheet;
    }
    EXPECT_EQ(ThemeVariable(), user);
  }
  unsetenv("GTK_THEME");
}

}  // namespace

// The desktop's theme, loaded when the first themed widget shows instead of at start.
#pragma once

#include <optional>
#include <string>

namespace platform {

// While it lives, a GTK that starts takes a blank theme: the game's window paints every pixel
// itself, and parsing the desktop theme's style sheet is most of GTK's start. The user's
// GTK_THEME is back once it goes, so nothing the game launches sees the change. Make it before
// GTK starts, while the program has one thread, and let it go once GTK has its settings.
class BlankThemeAtStart {
 public:
  BlankThemeAtStart();
  ~BlankThemeAtStart();
  BlankThemeAtStart(const BlankThemeAtStart&) = delete;
  BlankThemeAtStart& operator=(const BlankThemeAtStart&) = delete;

 private:
  std::optional<std::string> userTheme_;
};

// Loads the desktop's theme, the user's GTK_THEME first, as when the desktop switches themes.
// Call before a themed widget (the system menu, the About box) first shows.
void LoadDesktopTheme();

}  // namespace platform

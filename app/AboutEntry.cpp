// Appends the About entry to the system menu.
#include "app/AboutEntry.h"

void AppendAboutEntry(platform::WindowHost& host, std::u16string_view text) {
  if (text.empty()) return;
  host.AppendSystemMenuSeparator();
  host.AppendSystemMenuItem(IDM_ABOUTBOX, text);
}

// The window's system menu: Move where the window manager offers it, Minimize and Close, then
// whatever the dialog appends.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// A menu text with '&' before its mnemonic, in the markup GTK labels take ('_').
std::string MnemonicLabel(std::u16string_view text);

class GtkSystemMenu {
 public:
  // attachTo is the window the menu belongs to; onCommand receives the chosen entry's id.
  GtkSystemMenu(GtkWidget* attachTo, std::function<void(int id)> onCommand);
  ~GtkSystemMenu();
  GtkSystemMenu(const GtkSystemMenu&) = delete;
  GtkSystemMenu& operator=(const GtkSystemMenu&) = delete;

  void AppendSeparator();
  void AppendItem(int id, std::u16string_view text);

  // At the pointer, for a click on the caption.
  void PopupAtPointer(const GdkEvent* trigger);
  // At the window's top-left corner, for the keyboard.
  void PopupAtCorner(const GdkEvent* trigger);

 private:
  GtkWidget* Append(GtkWidget* item, int id);
  static void OnActivate(GtkMenuItem* item, gpointer self);
  // The window manager's keyboard move, which no dialog command stands for.
  static void OnMove(GtkMenuItem* item, gpointer self);

  GtkWidget* menu_;      // owned: one reference
  GtkWidget* attachTo_;  // borrowed
  std::function<void(int id)> onCommand_;
};

}  // namespace platform

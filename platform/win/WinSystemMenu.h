// The window's own system menu: the system's entries, the dialog's beside them, and popping it up
// where the game asks rather than where the system would.
#pragma once

#include <windows.h>

#include <string_view>

namespace platform {

// Whether a WM_SYSCOMMAND's id is the dialog's to answer: its own entries and the two of the
// window's that the window core decides (Minimize, Close). The rest (move, restore, the keyboard's
// menu) are the system's.
bool IsGameSysCommand(WPARAM command);
// The id as the core takes it: the system keeps the low four bits of its own commands.
int GameSysCommand(WPARAM command);

class WinSystemMenu {
 public:
  // window is borrowed; its menu is the system's, which destroys it with the window.
  explicit WinSystemMenu(HWND window) : window_(window) {}

  void AppendSeparator();
  // text marks its mnemonic with '&', as menus do.
  void AppendItem(int id, std::u16string_view text);

  // Tracks the menu at screen point at and sends the chosen entry as WM_SYSCOMMAND.
  void PopUp(POINT at);

 private:
  // The system sets its entries' states only for the menus it pops up itself.
  void UpdateStates(HMENU menu) const;

  HWND window_;
};

}  // namespace platform

// The system menu's entries and its popup.
#include "platform/win/WinSystemMenu.h"

#include <string>

#include "platform/win/WinText.h"

namespace platform {

bool IsGameSysCommand(WPARAM command) {
  const int id = GameSysCommand(command);
  return command < SC_SIZE || id == SC_MINIMIZE || id == SC_CLOSE;
}

int GameSysCommand(WPARAM command) {
  // The dialog's own ids keep all their bits; it decides what its low four mean.
  return static_cast<int>(command < SC_SIZE ? command : command & 0xFFF0);
}

void WinSystemMenu::AppendSeparator() {
  if (HMENU menu = GetSystemMenu(window_, FALSE)) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
}

void WinSystemMenu::AppendItem(int id, std::u16string_view text) {
  const std::wstring label = Wide(text);
  if (HMENU menu = GetSystemMenu(window_, FALSE)) {
    AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(id), label.c_str());
  }
}

void WinSystemMenu::UpdateStates(HMENU menu) const {
  const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
  const bool iconic = IsIconic(window_) != FALSE;
  const bool zoomed = IsZoomed(window_) != FALSE;
  const auto enable = [menu](UINT command, bool on) {
    EnableMenuItem(menu, command, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
  };
  enable(SC_RESTORE, iconic || zoomed);
  enable(SC_MOVE, !iconic && !zoomed);
  enable(SC_SIZE, !iconic && !zoomed && (style & WS_THICKFRAME) != 0);
  enable(SC_MINIMIZE, !iconic && (style & WS_MINIMIZEBOX) != 0);
  enable(SC_MAXIMIZE, !zoomed && (style & WS_MAXIMIZEBOX) != 0);
  enable(SC_CLOSE, true);
  SetMenuDefaultItem(menu, SC_CLOSE, FALSE);
}

void WinSystemMenu::PopUp(POINT at) {
  HMENU menu = GetSystemMenu(window_, FALSE);
  if (menu == nullptr) return;
  UpdateStates(menu);
  // The menu must belong to the foreground window, or it stays open when the player clicks away.
  SetForegroundWindow(window_);
  const UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN;
  const BOOL command = TrackPopupMenuEx(menu, flags, at.x, at.y, window_, nullptr);
  if (command != 0) {
    SendMessageW(window_, WM_SYSCOMMAND, static_cast<WPARAM>(command), MAKELPARAM(at.x, at.y));
  }
}

}  // namespace platform

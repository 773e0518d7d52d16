// Window timers: each tick arrives as WM_TIMER among the window's other messages.
#pragma once

#include <windows.h>

#include <set>

namespace platform {

class WinTimers {
 public:
  // window is borrowed; null while there is none, when setting a timer does nothing.
  void Attach(HWND window) { window_ = window; }

  // Replaces a live timer with the same id, as SetTimer itself does.
  void Set(int id, int periodMs);
  void Kill(int id);
  void KillAll();

 private:
  HWND window_ = nullptr;
  std::set<int> live_;
};

}  // namespace platform

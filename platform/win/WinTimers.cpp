// The live window timers, so that a run's end stops every one of them.
#include "platform/win/WinTimers.h"

namespace platform {

void WinTimers::Set(int id, int periodMs) {
  if (window_ == nullptr) return;
  if (::SetTimer(window_, static_cast<UINT_PTR>(id), static_cast<UINT>(periodMs), nullptr) != 0) {
    live_.insert(id);
  }
}

void WinTimers::Kill(int id) {
  if (live_.erase(id) != 0) ::KillTimer(window_, static_cast<UINT_PTR>(id));
}

void WinTimers::KillAll() {
  for (int id : live_) ::KillTimer(window_, static_cast<UINT_PTR>(id));
  live_.clear();
}

}  // namespace platform

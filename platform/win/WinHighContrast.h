// Follows Windows' high-contrast setting for the window: what it is as the window opens, and
// whether a setting change has turned it, so the core hears each change once.
#pragma once

#include <optional>

namespace platform {

// Whether the system's high-contrast setting is on now.
bool SystemHighContrast();

class WinHighContrast {
 public:
  using Query = bool (*)();
  explicit WinHighContrast(Query ask = &SystemHighContrast) : ask_(ask) {}

  // Asks afresh, as the window opens.
  bool Read() { return on_ = ask_(); }
  // After a setting change: the new answer if it differs from the last one, else nothing (most
  // changes are of other settings).
  std::optional<bool> Changed();

 private:
  Query ask_;
  bool on_ = false;
};

}  // namespace platform

// The high-contrast setting through SystemParametersInfoW.
#include "platform/win/WinHighContrast.h"

#include <windows.h>

namespace platform {

// Asks the system each time, counting a failed query as off, and reports a turn against the last
// remembered answer.
bool SystemHighContrast() {
  HIGHCONTRASTW setting{};
  setting.cbSize = sizeof(setting);
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) != FALSE &&
         (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

std::optional<bool> WinHighContrast::Changed() {
  const bool on = ask_();
  if (on == on_) return std::nullopt;
  // Remembered before returning, so a second call without another turn gives nothing.
  on_ = on;
  return on;
}

}  // namespace platform

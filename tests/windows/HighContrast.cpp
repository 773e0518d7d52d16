// Turns the system's high-contrast setting on or off as the control panel does, for the test's
// Wine session, or reports it; a change is sent to every top-level window.
// Usage: high_contrast on|off|get|notify
//   on, off  sets it with SPIF_SENDCHANGE; 4 when the system refuses the call
//   get      prints "on" or "off"
//   notify   tells every top-level window that it changed, as SPIF_SENDCHANGE does, and returns
//            once they have all handled it
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

bool IsOn() {
  HIGHCONTRASTW setting{};
  setting.cbSize = sizeof(setting);
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) != FALSE &&
         (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: high_contrast on|off|get|notify\n");
    return 2;
  }
  if (std::wcscmp(argv[1], L"get") == 0) {
    std::printf("%s\n", IsOn() ? "on" : "off");
    return 0;
  }
  if (std::wcscmp(argv[1], L"notify") == 0) {
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0,
                               SMTO_ABORTIFHUNG, 5000, &answer) != 0
               ? 0
               : 1;
  }
  const bool on = std::wcscmp(argv[1], L"on") == 0;
  if (!on && std::wcscmp(argv[1], L"off") != 0) return 2;
  HIGHCONTRASTW setting{};
  setting.cbSize = sizeof(setting);
  setting.dwFlags = HCF_AVAILABLE | (on ? HCF_HIGHCONTRASTON : 0);
  wchar_t scheme[] = L"High Contrast Black";
  setting.lpszDefaultScheme = scheme;
  if (!SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof(setting), &setting,
                             SPIF_UPDATEINIFILE | SPIF_SENDCHANGE)) {
    std::fprintf(stderr, "SPI_SETHIGHCONTRAST refused: %lu\n", GetLastError());
    return 4;
  }
  return IsOn() == on ? 0 : 3;
}

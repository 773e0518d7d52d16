// Prints the system's double-click limits as the game's Win32 host reads them, as "milliseconds
// pixels" (the distance either way from the first click), for the shell tests' clicks.
#include <windows.h>

#include <algorithm>
#include <cstdio>

int main() {
  const int box = std::min(GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK));
  std::printf("%u %d\n", GetDoubleClickTime(), box / 2);
  return 0;
}

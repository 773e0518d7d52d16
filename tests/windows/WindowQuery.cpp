// Asks the window system about a top-level window of the test's Wine session, found by its
// text, as the shell tests cannot through X: a frame that X shows without its caption, a
// minimised window that stays mapped without a window manager.
// Usage: window_query rect|iconic|restore TITLE
//   rect     prints "left top right bottom" of the window's frame
//   iconic   succeeds while the window is minimised
//   restore  restores it as the taskbar does, with the system command
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_query rect|iconic|restore TITLE\n");
    return 2;
  }
  HWND window = FindWindowW(nullptr, argv[2]);
  if (window == nullptr) return 1;
  if (std::wcscmp(argv[1], L"rect") == 0) {
    RECT r;
    if (!GetWindowRect(window, &r)) return 1;
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
    return 0;
  }
  if (std::wcscmp(argv[1], L"iconic") == 0) return IsIconic(window) ? 0 : 1;
  if (std::wcscmp(argv[1], L"restore") == 0) {
    return PostMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0) ? 0 : 1;
  }
  return 2;
}

// The floor for the Windows start-up figures: the least Win32 program that shows the game's
// borderless 488 x 302 window, rounded as the game's, paints it once with one line of text in the
// game's face, and ends on Escape.
#include <windows.h>

namespace {

constexpr int kWidth = 488;
constexpr int kHeight = 302;

HFONT font = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      // The game's title tan over the whole window: the first-frame probe looks for it.
      HBRUSH tan = CreateSolidBrush(RGB(180, 140, 78));
      RECT all{0, 0, kWidth, kHeight};
      FillRect(dc, &all, tan);
      DeleteObject(tan);
      if (font == nullptr) {
        font = CreateFontW(-16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, L"宋体");
      }
      HGDIOBJ old = SelectObject(dc, font);
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, RGB(255, 255, 255));
      RECT line{1, 6, kWidth, 30};
      DrawTextW(dc, L"  Zorvan - v1.0", -1, &line, DT_LEFT | DT_TOP | DT_SINGLELINE);
      SelectObject(dc, old);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = L"ZorvanMinimal";
  if (RegisterClassExW(&windowClass) == 0) return 1;
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  HWND window = CreateWindowExW(WS_EX_APPWINDOW, L"ZorvanMinimal", L"Minimal", WS_POPUP, x, y,
                                kWidth, kHeight, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  SetWindowRgn(window, CreateRoundRectRgn(0, 0, kWidth + 1, kHeight + 1, 8, 6), FALSE);
  ShowWindow(window, show);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (font != nullptr) DeleteObject(font);
  return 0;
}

// Registering the game's window class and making the window host.
#include "platform/win/WinHost.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include "platform/Utf8.h"
#include "platform/win/ResourceIds.h"
#include "platform/win/WinText.h"
#include "platform/win/WinWindowHost.h"

namespace platform {
namespace {

// The system's own words for why the last call failed, in the player's language.
std::string LastErrorText() {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, GetLastError(), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason =
      length == 0 ? std::string("error ") + std::to_string(GetLastError())
                  : ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text), length));
  LocalFree(text);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
  return reason;
}

}  // namespace

std::unique_ptr<WindowHost> CreateWinWindowHost(const char* appId, std::string* failure) {
  // The controls of the About box, in the look the manifest's common controls give them.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);

  const HINSTANCE instance = GetModuleHandleW(nullptr);
  const std::wstring className = Wide(FromUtf8(appId));
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  // No CS_DBLCLKS: the core tells double clicks apart, and no CS_HREDRAW or CS_VREDRAW, as the
  // size never changes.
  windowClass.lpfnWndProc = &WinWindowHost::WindowProc;
  windowClass.hInstance = instance;
  // Shared icons belong to the system.
  windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(ZORVAN_ICON),
                                                    IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(ZORVAN_ICON),
                                                      IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                      GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = className.c_str();
  if (RegisterClassExW(&windowClass) == 0) {
    *failure = LastErrorText();
    return nullptr;
  }
  return std::make_unique<WinWindowHost>(className);
}

}  // namespace platform

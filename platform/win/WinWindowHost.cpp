// The window itself: creation, the modal run, painting, shape, icon and the host's services.
#include "platform/win/WinWindowHost.h"

#include <objbase.h>
#include <shellapi.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/DrawingContext.h"
#include "platform/Utf8.h"
#include "platform/gdi/DrawingContextImpl.h"
#include "platform/win/AddressPath.h"
#include "platform/win/ResourceIds.h"
#include "platform/win/WinAboutBox.h"
#include "platform/win/WinText.h"

namespace platform {
namespace {

constexpr DWORD kStyle = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX;

// The system's dpi before there is a window to ask, as for a window on the first monitor.
UINT SystemDpi() {
  const UINT dpi = GetDpiForSystem();
  if (dpi != 0) return dpi;
  HDC screen = GetDC(nullptr);
  const int caps = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return caps > 0 ? static_cast<UINT>(caps) : USER_DEFAULT_SCREEN_DPI;
}

UINT WindowDpi(HWND window) {
  const UINT dpi = GetDpiForWindow(window);
  return dpi != 0 ? dpi : SystemDpi();
}

LONG Device(int64_t logical, int dpi) { return static_cast<LONG>(DeviceEdge(logical, dpi)); }

HICON ProgramIcon(int metricX, int metricY) {
  // Shared: the system keeps one copy per size and frees it.
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ZORVAN_ICON),
                                       IMAGE_ICON, GetSystemMetrics(metricX),
                                       GetSystemMetrics(metricY), LR_SHARED));
}

}  // namespace

WinWindowHost::WinWindowHost(std::wstring className)
    : className_(std::move(className)),
      // The shell's handlers for opening the help page may be COM objects of this thread.
      com_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}

WinWindowHost::~WinWindowHost() {
  if (window_ != nullptr) DestroyWindow(window_);
  if (com_) CoUninitialize();
}

int WinWindowHost::RunModal(WindowClient& client) {
  WindowLayout layout = client.Layout();
  core_ = std::make_unique<WindowCore>(client, std::move(layout), DesktopDoubleClick());
  ended_ = false;
  result_ = -1;
  if (CreateGameWindow()) {
    uia_ = std::make_unique<UiaProvider>(
        window_, client, [this] { return dpi_; }, SystemUiaApi());
    open_ = true;
    core_->Open();
    core_->HighContrast(highContrast_.Read());
    if (!ended_) {
      ShowWindow(window_, SW_SHOWNORMAL);
      SetForegroundWindow(window_);
      RunMessages();
    }
    // Nothing may reach the client after its run.
    open_ = false;
    timers_.KillAll();
    uia_.reset();
    DestroyWindow(window_);
    window_ = nullptr;
    timers_.Attach(nullptr);
    menu_ = WinSystemMenu(nullptr);
  }
  core_.reset();
  return result_;
}

bool WinWindowHost::CreateGameWindow() {
  const WindowLayout& layout = core_->Layout();
  dpi_ = static_cast<int>(SystemDpi());
  const SIZE size = DeviceSize(static_cast<UINT>(dpi_));
  const int width = size.cx;
  const int height = size.cy;
  RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int x = work.left + (work.right - work.left - width) / 2;
  const int y = work.top + (work.bottom - work.top - height) / 2;
  const std::wstring title = Wide(FromUtf8(layout.title));
  // WM_NCCREATE sets window_, so the messages of the creation find it.
  CreateWindowExW(WS_EX_APPWINDOW, className_.c_str(), title.c_str(), kStyle, x, y, width, height,
                  nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) return false;
  menu_ = WinSystemMenu(window_);
  timers_.Attach(window_);
  // The monitor the window opened on may have a scale of its own.
  const UINT dpi = WindowDpi(window_);
  if (static_cast<int>(dpi) != dpi_) {
    RECT placed{0, 0, 0, 0};
    GetWindowRect(window_, &placed);
    OnDpiChanged(dpi, placed);
  }
  return true;
}

SIZE WinWindowHost::DeviceSize(UINT dpi) const {
  const WindowLayout& layout = core_->Layout();
  const int d = static_cast<int>(dpi);
  return SIZE{Device(layout.WindowWidth() - layout.frame.left, d) - Device(-layout.frame.left, d),
              Device(layout.WindowHeight() - layout.frame.top, d) - Device(-layout.frame.top, d)};
}

POINT WinWindowHost::DeviceInWindow(Point logical) const {
  const Insets& frame = core_->Layout().frame;
  return POINT{Device(logical.x - frame.left, dpi_) - Device(-frame.left, dpi_),
               Device(logical.y - frame.top, dpi_) - Device(-frame.top, dpi_)};
}

void WinWindowHost::OnDpiChanged(UINT dpi, const RECT& suggested) {
  dpi_ = static_cast<int>(dpi);
  // The suggested corner, at the size the layout rounds to: WM_GETDPISCALEDSIZE asked for it.
  const SIZE size = DeviceSize(dpi);
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, size.cx, size.cy,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  // The region and every pixel at the new scale; the dialog's back buffer follows the paint's.
  if (open_) core_->Resized();
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void WinWindowHost::FollowHighContrast() {
  if (const std::optional<bool> on = highContrast_.Changed()) core_->HighContrast(*on);
}

void WinWindowHost::RunMessages() {
  while (!ended_) {
    MSG message;
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == -1) break;
    // A quit posted from outside the game ends the run with its code.
    if (got == 0) {
      EndRun(static_cast<int>(message.wParam));
      break;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void WinWindowHost::EndRun(int result) {
  result_ = result;
  ended_ = true;
  // Wakes the loop should the end come from outside a message of this window.
  if (window_ != nullptr) PostMessageW(window_, WM_NULL, 0, 0);
}

Rect WinWindowHost::ClientRect() const { return core_ ? core_->ClientRect() : Rect{}; }

Rect WinWindowHost::WindowRect() const { return core_ ? core_->WindowRect() : Rect{}; }

Point WinWindowHost::ScreenToClient(Point screen) const {
  return core_ ? core_->ScreenToClient(screen) : screen;
}

WindowPlacement WinWindowHost::Placement() const {
  RECT outer{0, 0, 0, 0};
  GetWindowRect(window_, &outer);
  const Insets& frame = core_->Layout().frame;
  return WindowPlacement{POINT{outer.left, outer.top}, DeviceInWindow(Point{frame.left, frame.top}),
                         POINT{frame.left, frame.top}, dpi_};
}

void WinWindowHost::SetWindowShape(const WindowShape& shape) {
  if (window_ == nullptr) return;
  const Rect& b = shape.bounds;
  // The shape leaves out the bounds' right column and bottom row, as GDI's region leaves out one
  // device column and row: the rest of the last logical ones is left out too.
  const POINT from = DeviceInWindow(Point{b.left, b.top});
  const POINT last = DeviceInWindow(Point{b.right - 1, b.bottom - 1});
  HRGN region = CreateRoundRectRgn(from.x, from.y, last.x + 1, last.y + 1,
                                   MulDiv(shape.ellipseWidth, dpi_, USER_DEFAULT_SCREEN_DPI),
                                   MulDiv(shape.ellipseHeight, dpi_, USER_DEFAULT_SCREEN_DPI));
  // Once the window has the region it is the system's, which frees the one it replaces.
  if (SetWindowRgn(window_, region, TRUE) == 0) DeleteObject(region);
}

void WinWindowHost::SetIcons(const std::vector<std::string>& /*pngPaths*/) {
  // The program's icon 128 holds every size Windows asks for and is the one Explorer and the
  // taskbar show before the game runs; the PNG files are the Linux desktop's.
  if (window_ == nullptr) return;
  SendMessageW(window_, WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(ProgramIcon(SM_CXICON, SM_CYICON)));
  SendMessageW(window_, WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(ProgramIcon(SM_CXSMICON, SM_CYSMICON)));
}

void WinWindowHost::Invalidate() { Invalidate(ClientRect()); }

void WinWindowHost::Invalidate(const Rect& rect) {
  if (!core_ || window_ == nullptr) return;
  const Rect visible = IntersectRect(rect, ClientRect());
  if (visible.IsEmpty()) return;
  const RECT area{Device(visible.left, dpi_), Device(visible.top, dpi_),
                  Device(visible.right, dpi_), Device(visible.bottom, dpi_)};
  // No erase: every pixel comes from the back buffer.
  InvalidateRect(window_, &area, FALSE);
}

bool WinWindowHost::OpenAddress(const std::string& uri) {
  // The page as a file, so its type picks the handler; no command line is made from it.
  const std::u16string path = LocalPathOfAddress(uri);
  if (path.empty()) return false;
  const HINSTANCE answer =
      ShellExecuteW(window_, L"open", Wide(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  // Above 32 is success; below it the reasons (no association, no file) all mean not opened.
  return reinterpret_cast<INT_PTR>(answer) > 32;
}

void WinWindowHost::ShowAboutBox(const AboutBoxContent& content) {
  if (window_ != nullptr) RunAboutBox(window_, content);
}

void WinWindowHost::AccessibleTreeChanged() {
  if (uia_) uia_->TreeChanged();
}

void WinWindowHost::Announce(std::u16string_view text) {
  if (uia_) uia_->Announce(text);
}

bool WinWindowHost::ScreenReaderRunning() const {
  BOOL running = FALSE;
  return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) != FALSE && running != FALSE;
}

void WinWindowHost::PaintClient() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  const Insets& frame = core_->Layout().frame;
  const Rect outer = core_->WindowRect();
  const RECT& r = paint.rcPaint;
  // The device pixels to repaint, as the logical ones that cover them, from the window's corner.
  const auto logical = [this](LONG device) {
    return static_cast<int>(LogicalPixelOf(device, dpi_));
  };
  const Rect clip{logical(r.left) + frame.left, logical(r.top) + frame.top,
                  logical(r.right - 1) + 1 + frame.left, logical(r.bottom - 1) + 1 + frame.top};
  {
    DrawingContext window(std::make_unique<DrawingContextImpl>(dc, outer.Width(), outer.Height(),
                                                               Dpi{dpi_}, -frame.left, -frame.top));
    core_->Paint(window, clip);
  }
  EndPaint(window_, &paint);
}

void WinWindowHost::PaintFrame() {
  if (IsIconic(window_)) return;
  const Rect outer = core_->WindowRect();
  const Rect client = core_->ClientInWindow();
  // Strip by strip, so that none reaches the client, which WM_PAINT paints.
  const Rect strips[] = {Rect{0, 0, outer.right, client.top},
                         Rect{0, client.bottom, outer.right, outer.bottom},
                         Rect{0, client.top, client.left, client.bottom},
                         Rect{client.right, client.top, outer.right, client.bottom}};
  HDC dc = GetWindowDC(window_);
  // Device pixels round from the client's corner, as the client's paint and the back buffer's
  // do, so the frame meets the client without a seam.
  const Insets& frame = core_->Layout().frame;
  const POINT corner = DeviceInWindow(Point{frame.left, frame.top});
  POINT previous{};
  SetViewportOrgEx(dc, corner.x, corner.y, &previous);
  {
    DrawingContext window(std::make_unique<DrawingContextImpl>(dc, outer.Width(), outer.Height(),
                                                               Dpi{dpi_}, -frame.left, -frame.top));
    for (const Rect& strip : strips) core_->Paint(window, strip);
  }
  SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
  ReleaseDC(window_, dc);
}

}  // namespace platform

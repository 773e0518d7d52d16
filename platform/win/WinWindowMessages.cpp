// The window's messages: each goes to the window core as the raw input it is, and the host does
// what the core answers, or lets the system do its default.
#include <windowsx.h>

#include "platform/win/WinKeys.h"
#include "platform/win/WinWindowHost.h"

namespace platform {
namespace {

POINT MessagePoint() {
  const DWORD at = GetMessagePos();
  return POINT{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
}

}  // namespace

LRESULT CALLBACK WinWindowHost::WindowProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* created = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* host = static_cast<WinWindowHost*>(created->lpCreateParams);
    host->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
  }
  auto* host = reinterpret_cast<WinWindowHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  if (host == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return host->Handle(message, wParam, lParam);
}

LRESULT WinWindowHost::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  // The frame's insets hold from the window's first message; everything else waits for the core
  // to open the run.
  if (message == WM_NCCALCSIZE && core_) {
    OnNcCalcSize(lParam);
    return 0;
  }
  if (!open_) return Default(message, wParam, lParam);
  if (LRESULT answer = 0; uia_ && uia_->HandleMessage(message, wParam, lParam, &answer)) {
    return answer;
  }
  if (message == WM_MOUSELEAVE || message == WM_NCMOUSELEAVE) {
    (message == WM_MOUSELEAVE ? trackingClientLeave_ : trackingFrameLeave_) = false;
    const POINT at = MessagePoint();
    RECT outer{0, 0, 0, 0};
    GetWindowRect(window_, &outer);
    // Between the client and the frame the pointer stays in the window: the other part's moves
    // follow.
    if (PtInRect(&outer, at)) return 0;
    lParam = MAKELPARAM(at.x, at.y);
  }
  if (const auto event = PointerOfMessage(message, wParam, lParam, Placement(), KeyStateOfMessage(),
                                          static_cast<uint32_t>(GetMessageTime()))) {
    return OnPointer(*event, message, wParam, lParam);
  }
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return OnKey(message, wParam, lParam);
    case WM_SYSCHAR:
      // Alt+Space opens the system menu the system's way; other Alt letters would only beep.
      return wParam == L' ' ? Default(message, wParam, lParam) : 0;
    case WM_SYSCOMMAND:
      return OnSysCommand(wParam, lParam);
    case WM_NCHITTEST:
      return OnHitTest(lParam);
    case WM_PAINT:
      PaintClient();
      return 0;
    case WM_NCPAINT:
      PaintFrame();
      return 0;
    case WM_NCACTIVATE:
      // The frame looks the same active or not, and no system caption is ever drawn.
      PaintFrame();
      return TRUE;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_SIZE:
      core_->Resized();
      return 0;
    case WM_TIMER:
      core_->Tick(static_cast<int>(wParam));
      return 0;
    case WM_CAPTURECHANGED:
      // Our own release has the core's capture ended already; any other end is a grab taken.
      if (reinterpret_cast<HWND>(lParam) != window_ && core_->Captured()) core_->GrabBroken();
      return 0;
    case WM_EXITMENULOOP:
      // Some systems draw the menu's button where a caption would stand; the title strip is ours.
      RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
      return 0;
    case WM_CONTEXTMENU:
      // The core pops the system menu up itself, at the release of a click on the title strip.
      return 0;
    case WM_CLOSE:
      core_->Close();
      return 0;
    case WM_QUERYDRAGICON:
      return static_cast<LRESULT>(GetClassLongPtrW(window_, GCLP_HICON));
    case WM_SETTINGCHANGE:
      core_->SetDoubleClick(DesktopDoubleClick());
      FollowHighContrast();
      return Default(message, wParam, lParam);
    case WM_GETDPISCALEDSIZE: {
      // The layout's own rounding, so the suggested rectangle fits the region and the frame.
      *reinterpret_cast<SIZE*>(lParam) = DeviceSize(LOWORD(wParam));
      return TRUE;
    }
    case WM_DPICHANGED:
      OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    default:
      return Default(message, wParam, lParam);
  }
}

void WinWindowHost::OnNcCalcSize(LPARAM lParam) const {
  // With or without valid rectangles asked for, the first rectangle becomes the client's.
  RECT& proposed = *reinterpret_cast<RECT*>(lParam);
  const Insets& frame = core_->Layout().frame;
  const Point size{core_->Layout().WindowWidth(), core_->Layout().WindowHeight()};
  const POINT client = DeviceInWindow(Point{frame.left, frame.top});
  const POINT window = DeviceInWindow(size);
  const POINT clientEnd = DeviceInWindow(Point{size.x - frame.right, size.y - frame.bottom});
  proposed.left += client.x;
  proposed.top += client.y;
  proposed.right -= window.x - clientEnd.x;
  proposed.bottom -= window.y - clientEnd.y;
}

LRESULT WinWindowHost::OnPointer(const RawPointer& event, UINT message, WPARAM wParam,
                                 LPARAM lParam) {
  if (event.kind == RawPointer::Kind::Motion) TrackLeave(message == WM_NCMOUSEMOVE);
  const HostRequest request = core_->Pointer(event);
  FollowCapture();
  const POINT at = MessagePoint();
  if (request == HostRequest::BeginMove) {
    // The system's own move, as a press on a caption starts it; it returns when the move ends.
    return Default(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(at.x, at.y));
  }
  Carry(request, at);
  // The frame's buttons are the core's alone: the system's default would move, maximise or
  // pop up a menu of its own.
  if (message >= WM_NCLBUTTONDOWN && message <= WM_NCMBUTTONDBLCLK) return 0;
  return Default(message, wParam, lParam);
}

LRESULT WinWindowHost::OnKey(UINT message, WPARAM wParam, LPARAM lParam) {
  const KeyPress press = TranslateKey(static_cast<uint32_t>(wParam), ModifiersOfMessage());
  if (press.key == Key::Other) return Default(message, wParam, lParam);
  const HostRequest request = core_->Key(press);
  FollowCapture();
  // Alt+Space: the WM_SYSCHAR that follows opens the system's menu the system's way.
  if (request == HostRequest::SystemMenuAtCorner && press.key == Key::Space) return 0;
  RECT outer{0, 0, 0, 0};
  GetWindowRect(window_, &outer);
  Carry(request, POINT{outer.left, outer.top});
  return 0;
}

LRESULT WinWindowHost::OnSysCommand(WPARAM wParam, LPARAM lParam) {
  if (!IsGameSysCommand(wParam)) return Default(WM_SYSCOMMAND, wParam, lParam);
  Carry(core_->SysCommand(GameSysCommand(wParam)), MessagePoint());
  return 0;
}

LRESULT WinWindowHost::OnHitTest(LPARAM lParam) {
  const WindowPlacement placement = Placement();
  core_->SetWindowOrigin(Point{placement.origin.x, placement.origin.y});
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (core_->HitTest(LogicalScreenPoint(at, placement))) {
    case HitTestResult::Client:
      return HTCLIENT;
    case HitTestResult::Caption:
      return HTCAPTION;
    case HitTestResult::Default:
      break;
  }
  return Default(WM_NCHITTEST, 0, lParam);
}

void WinWindowHost::Carry(HostRequest request, POINT at) {
  switch (request) {
    case HostRequest::SystemMenuAtPointer:
    case HostRequest::SystemMenuAtCorner:
      menu_.PopUp(at);
      break;
    case HostRequest::Minimize:
      ShowWindow(window_, SW_MINIMIZE);
      break;
    case HostRequest::BeginMove:
    case HostRequest::None:
      break;
  }
}

void WinWindowHost::FollowCapture() {
  const bool held = GetCapture() == window_;
  if (core_->Captured() && !held) {
    SetCapture(window_);
  } else if (!core_->Captured() && held) {
    ReleaseCapture();
  }
}

void WinWindowHost::TrackLeave(bool nonClient) {
  bool& tracking = nonClient ? trackingFrameLeave_ : trackingClientLeave_;
  if (tracking) return;
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof(track);
  track.dwFlags = nonClient ? (TME_LEAVE | TME_NONCLIENT) : TME_LEAVE;
  track.hwndTrack = window_;
  tracking = TrackMouseEvent(&track) != FALSE;
}

}  // namespace platform

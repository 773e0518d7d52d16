// Mouse messages to raw pointer events: which button, which way, where, and the key state before.
#include "platform/win/WinInput.h"

#include <windowsx.h>

#include <algorithm>
#include <array>

#include "platform/MouseFlags.h"
#include "platform/gdi/DeviceScale.h"

namespace platform {
namespace {

// Turns a mouse message into one pointer event by looking it up in a table, whose row gives the
// kind, the button and how lParam's point is to be read. That last choice also picks the key
// state's source: wParam for client points, the caller's ncKeyState for screen points. Both sorts
// of point are first brought to device pixels from the window's corner, then scaled by one shared
// helper, so client and frame positions agree. The remaining functions read the key state and
// double-click limits from the system.
enum class Carries { ClientPoint, ScreenPoint };

struct MessageRow {
  UINT message;
  RawPointer::Kind kind;
  // Left is only a filler in the Motion and Leave rows, where no button changed; the key state is
  // adjusted for Press and Release alone.
  PointerButton button;
  Carries point;
};

using Kind = RawPointer::Kind;
// Double clicks come as presses: the core tells them apart. The client's come only to a class
// that asks for them, the non-client ones always.
constexpr std::array<MessageRow, 20> kMessages = {{
    {WM_MOUSEMOVE, Kind::Motion, PointerButton::Left, Carries::ClientPoint},
    {WM_LBUTTONDOWN, Kind::Press, PointerButton::Left, Carries::ClientPoint},
    {WM_LBUTTONDBLCLK, Kind::Press, PointerButton::Left, Carries::ClientPoint},
    {WM_LBUTTONUP, Kind::Release, PointerButton::Left, Carries::ClientPoint},
    {WM_RBUTTONDOWN, Kind::Press, PointerButton::Right, Carries::ClientPoint},
    {WM_RBUTTONDBLCLK, Kind::Press, PointerButton::Right, Carries::ClientPoint},
    {WM_RBUTTONUP, Kind::Release, PointerButton::Right, Carries::ClientPoint},
    {WM_MBUTTONDOWN, Kind::Press, PointerButton::Middle, Carries::ClientPoint},
    {WM_MBUTTONUP, Kind::Release, PointerButton::Middle, Carries::ClientPoint},
    {WM_MOUSELEAVE, Kind::Leave, PointerButton::Left, Carries::ScreenPoint},
    {WM_NCMOUSEMOVE, Kind::Motion, PointerButton::Left, Carries::ScreenPoint},
    {WM_NCLBUTTONDOWN, Kind::Press, PointerButton::Left, Carries::ScreenPoint},
    {WM_NCLBUTTONDBLCLK, Kind::Press, PointerButton::Left, Carries::ScreenPoint},
    {WM_NCLBUTTONUP, Kind::Release, PointerButton::Left, Carries::ScreenPoint},
    {WM_NCRBUTTONDOWN, Kind::Press, PointerButton::Right, Carries::ScreenPoint},
    {WM_NCRBUTTONDBLCLK, Kind::Press, PointerButton::Right, Carries::ScreenPoint},
    {WM_NCRBUTTONUP, Kind::Release, PointerButton::Right, Carries::ScreenPoint},
    {WM_NCMBUTTONDOWN, Kind::Press, PointerButton::Middle, Carries::ScreenPoint},
    {WM_NCMBUTTONUP, Kind::Release, PointerButton::Middle, Carries::ScreenPoint},
    {WM_NCMOUSELEAVE, Kind::Leave, PointerButton::Left, Carries::ScreenPoint},
}};

// Masks wParam down to the flags the core knows, dropping others such as the extra buttons' bits.
constexpr int32_t kKeyStateFlags =
    kMouseLeftButton | kMouseRightButton | kMouseShift | kMouseControl | kMouseMiddleButton;

int32_t ButtonFlag(PointerButton button) {
  switch (button) {
    case PointerButton::Left:
      return kMouseLeftButton;
    case PointerButton::Right:
      return kMouseRightButton;
    case PointerButton::Middle:
      return kMouseMiddleButton;
  }
  return 0;
}

// A device point from the window's corner in logical pixels from the same corner; left of and
// above the window stays negative.
Point LogicalInWindow(POINT inWindow, const WindowPlacement& placement) {
  // Scales from the client's corner, not the window's. At 192 dpi with a device offset of 8 and a
  // logical one of 4, device 28 gives 20, then 10, then 14.
  const auto axis = [&](LONG device, LONG offset, LONG logical) {
    return static_cast<int32_t>(LogicalPixelOf(device - offset, placement.dpi) + logical);
  };
  return Point{axis(inWindow.x, placement.clientOffset.x, placement.clientLogical.x),
               axis(inWindow.y, placement.clientOffset.y, placement.clientLogical.y)};
}

}  // namespace

std::optional<RawPointer> PointerOfMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                           const WindowPlacement& placement, int32_t ncKeyState,
                                           uint32_t timeMs) {
  const MessageRow* row = nullptr;
  for (const MessageRow& candidate : kMessages) {
    if (candidate.message == message) row = &candidate;
  }
  if (row == nullptr) return std::nullopt;
  const bool client = row->point == Carries::ClientPoint;
  // The messages' key state is what holds after them; the core wants it as it was before.
  int32_t keyState = client ? static_cast<int32_t>(wParam) & kKeyStateFlags : ncKeyState;
  // A left press with Shift arrives as left and Shift and leaves as Shift alone; the release gets
  // its left flag put back.
  if (row->kind == Kind::Press) keyState &= ~ButtonFlag(row->button);
  if (row->kind == Kind::Release) keyState |= ButtonFlag(row->button);

  // The macros keep the sign, which LOWORD would lose: points on a monitor left of or above the
  // primary one are negative.
  const POINT carried{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  const POINT inWindow =
      client ? POINT{carried.x + placement.clientOffset.x, carried.y + placement.clientOffset.y}
             : POINT{carried.x - placement.origin.x, carried.y - placement.origin.y};
  RawPointer event;
  event.kind = row->kind;
  event.button = row->button;
  event.window = LogicalInWindow(inWindow, placement);
  // Device origin plus logical offset: with the origin at 500 and a logical 14, the root is 514 at
  // any scale.
  event.root = Point{placement.origin.x + event.window.x, placement.origin.y + event.window.y};
  event.timeMs = timeMs;
  event.keyState = keyState;
  return event;
}

int32_t KeyStateOfMessage() {
  int32_t flags = 0;
  // A negative result means the high bit is set, so the key is down; the low bit is only the
  // toggle state.
  if (GetKeyState(VK_LBUTTON) < 0) flags |= kMouseLeftButton;
  if (GetKeyState(VK_RBUTTON) < 0) flags |= kMouseRightButton;
  if (GetKeyState(VK_SHIFT) < 0) flags |= kMouseShift;
  if (GetKeyState(VK_CONTROL) < 0) flags |= kMouseControl;
  if (GetKeyState(VK_MBUTTON) < 0) flags |= kMouseMiddleButton;
  return flags;
}

DoubleClickSettings DesktopDoubleClick() {
  // The system's rectangle is centred on the first press; the core counts pixels to either side.
  const int width = GetSystemMetrics(SM_CXDOUBLECLK);
  const int height = GetSystemMetrics(SM_CYDOUBLECLK);
  // The smaller side keeps the core's square inside the system's rectangle: 4 by 6 gives 2.
  return DoubleClickSettings{GetDoubleClickTime(), std::min(width, height) / 2};
}

// Built as PointerOfMessage builds its root point, so the two can be compared directly under the
// same placement.
Point LogicalScreenPoint(POINT screen, const WindowPlacement& placement) {
  const Point inWindow = LogicalInWindow(
      POINT{screen.x - placement.origin.x, screen.y - placement.origin.y}, placement);
  return Point{placement.origin.x + inWindow.x, placement.origin.y + inWindow.y};
}

}  // namespace platform

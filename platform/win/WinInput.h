// Win32's mouse messages as raw pointer input for the window core.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "platform/RawInput.h"

namespace platform {

// Where the window stands, in the device pixels the messages carry. Device pixels round from the
// client's corner, as the drawing layer's do, so a point maps to the logical pixel drawn there.
struct WindowPlacement {
  POINT origin{};         // the whole window's top-left corner on the screen
  POINT clientOffset{};   // the client area's top-left corner within the window
  POINT clientLogical{};  // the same corner in logical pixels
  int dpi = 96;           // device pixels per 96 logical ones
};

// The pointer event of a mouse message, in logical pixels from the window's corner; none for a
// message that is no pointer input. Non-client messages carry no key state, so ncKeyState gives
// the MK_ flags held as they came; the two leave messages carry no point, so their lParam is the
// message's GetMessagePos(). The root point is the window's origin plus the logical point, so
// the core finds the window where it is whatever the scale.
std::optional<RawPointer> PointerOfMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                           const WindowPlacement& placement, int32_t ncKeyState,
                                           uint32_t timeMs);

// The MK_ flags held as the message being handled came, for messages that do not carry them.
int32_t KeyStateOfMessage();

// The system's double-click limits, as they stand now.
DoubleClickSettings DesktopDoubleClick();

// A screen point in the logical pixels PointerOfMessage gives.
Point LogicalScreenPoint(POINT screen, const WindowPlacement& placement);

}  // namespace platform

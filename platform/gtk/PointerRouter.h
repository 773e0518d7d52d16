// Decides what a pointer event over the window becomes: a client mouse message, a move over the
// caption or frame, or something the host does itself (move the window, open the system menu).
#pragma once

#include <cstdint>

#include "platform/MouseFlags.h"
#include "platform/WindowHost.h"

namespace platform {

enum class PointerButton { Left, Middle, Right };

struct PointerEvent {
  enum class Kind { Press, Release, Motion };
  Kind kind = Kind::Motion;
  PointerButton button = PointerButton::Left;  // presses and releases only
  Point window;  // window coordinates: the client starts at (kFrameLeft, kFrameTop)
  Point screen;
  int32_t keyState = 0;  // as it was before the event
};

enum class HostAction { None, BeginMove, ShowSystemMenu };

// Delivers what the event means to client and returns what the host has to do besides.
// While captured, everything goes to the client area.
HostAction RoutePointer(const PointerEvent& event, bool captured, WindowClient& client);

}  // namespace platform

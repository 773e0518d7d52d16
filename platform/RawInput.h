// Pointer input as a window system reports it, before anything decides what it means, and what
// a host has to carry out afterwards.
#pragma once

#include <cstdint>

#include "platform/Rect.h"

namespace platform {

enum class PointerButton { Left, Middle, Right };

struct RawPointer {
  // Leave: the pointer crossed out of the window, to root.
  enum class Kind { Press, Release, Motion, Leave };
  Kind kind = Kind::Motion;
  PointerButton button = PointerButton::Left;  // presses and releases only
  Point window;                                // from the whole window's top-left corner
  Point root;                                  // on the screen
  uint32_t timeMs = 0;                         // the window system's clock
  int32_t keyState = 0;                        // MouseFlags as they were before the event
};

// The desktop's double-click limits: a second press of the same button counts when it comes at
// most timeMs after the first and at most distance pixels away on each axis.
struct DoubleClickSettings {
  uint32_t timeMs = 400;
  int32_t distance = 5;
};

// What the host does itself after handing an event to the window core.
enum class HostRequest {
  None,
  BeginMove,            // with the press just handed in
  SystemMenuAtPointer,  // for the release just handed in
  SystemMenuAtCorner,
  Minimize,
};

}  // namespace platform

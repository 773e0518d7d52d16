// The records that travel down the scene with every mouse message and every paint.
#pragma once

#include <cstdint>

#include "platform/MouseFlags.h"
#include "platform/Rect.h"

namespace platform {
class DrawingContext;
}

struct ATMouseEventArgs {
  int32_t Flags = 0;
  int32_t X = 0;  // client coordinates of the window
  int32_t Y = 0;
  // Relative to the absolute top-left corner of the control handling the message; every
  // control that receives the record overwrites them.
  int32_t LocalX = 0;
  int32_t LocalY = 0;
};

struct ATPaintEventArgs {
  platform::DrawingContext* DC = nullptr;  // borrowed: the back buffer
  Rect Bounds;    // written by each control that paints, before it raises Painted
  Rect ClipRect;  // a control that does not meet it paints nothing
};

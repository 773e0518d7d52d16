// Key-state flags that travel with every mouse message, from the window host down the scene.
#pragma once

#include <cstdint>

enum MouseFlags : int32_t {
  kMouseLeftButton = 0x01,
  kMouseRightButton = 0x02,
  kMouseShift = 0x04,
  kMouseControl = 0x08,
  kMouseMiddleButton = 0x10,
};

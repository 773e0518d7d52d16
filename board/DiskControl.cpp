// Disk pieces and their colours.
#include "board/DiskControl.h"

Colour DiskColour(int32_t index) {
  return Rgb(static_cast<uint8_t>((20 * index + 30) % 256),
             static_cast<uint8_t>((8 * index + 128) % 256), 255);
}

DiskControl::DiskControl() : ATControl(Rect{}) {}

// The on-screen piece of one disk: a solid rectangle the board places and drags.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Colour.h"
#include "scene/ATControl.h"

// The piece of disk index (0 is the smallest): the shared disk colour of size index + 1.
Colour PieceColour(int32_t index);

class DiskControl : public ATControl {
 public:
  DiskControl();

  // Relative to the board's top-left corner; written by the board with the rectangle.
  int32_t CenterX = 0;
  int32_t CenterY = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  // A one-pixel frame just inside the rectangle, in this colour; none when empty.
  std::optional<Colour> Edge;

  void Paint(ATPaintEventArgs* args) override;
};

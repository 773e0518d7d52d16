// The disk in hand: which piece, from which peg, and what holds it, as one value.
#pragma once

#include <cstdint>

#include "board/DiskControl.h"

enum class Holder { Nobody, LeftButton, RightButton, Keys };

struct Hand {
  DiskControl* DraggedDisk = nullptr;  // one of the board's pieces; null with an empty hand
  int32_t Size = 0;                    // of that disk, 1 the smallest
  int32_t DragFromPeg = -1;            // where it came from and still counts
  Holder By = Holder::Nobody;

  bool Empty() const { return By == Holder::Nobody; }
  bool ByMouse() const { return By == Holder::LeftButton || By == Holder::RightButton; }
  bool ByKeys() const { return By == Holder::Keys; }
};

// One planned move of the top disk between two pegs, and the first-in, first-out queue of them.
#pragma once

#include <cstdint>
#include <deque>

struct PegMove {
  int32_t FromPeg = 0;
  int32_t ToPeg = 0;

  friend bool operator==(const PegMove& a, const PegMove& b) {
    return a.FromPeg == b.FromPeg && a.ToPeg == b.ToPeg;
  }
  friend bool operator!=(const PegMove& a, const PegMove& b) { return !(a == b); }
};

// The planner appends at the back; playback takes from the front.
using PegMoveQueue = std::deque<PegMove>;

// The player's own moves of one game, latest last, so that they can be taken back one by one.
#pragma once

#include <optional>
#include <vector>

#include "puzzle/PegMove.h"

class MoveHistory {
 public:
  void Record(const PegMove& move) { moves_.push_back(move); }
  // Lets the storage go too: nothing of a game outlives it.
  void Clear() { moves_ = std::vector<PegMove>(); }
  // The move that takes the latest one back, which leaves the history; none when it is empty.
  std::optional<PegMove> TakeBack() {
    if (moves_.empty()) return std::nullopt;
    const PegMove last = moves_.back();
    moves_.pop_back();
    return PegMove{last.ToPeg, last.FromPeg};
  }

 private:
  std::vector<PegMove> moves_;
};

// The position of one game: three pegs of disk sizes, the move rule and the solver that plans
// every move to the right peg.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "puzzle/PegMove.h"

constexpr int32_t kPegCount = 3;
constexpr int32_t kGoalPeg = 2;

// The third peg beside two different pegs.
constexpr int32_t OtherPeg(int32_t a, int32_t b) { return kPegCount - a - b; }

class PuzzleState {
 public:
  using PegArrays = std::array<std::vector<int32_t>, kPegCount>;

  int32_t DiskCount = 0;
  // Per peg n slots, slot 0 at the bottom; a slot holds a disk size or 0.
  PegArrays Pegs;
  // The copy made by SaveSnapshot; empty arrays until the first snapshot.
  PegArrays Snapshot;
  // Not owned: the queue Solve is filling, for MoveDisk to append to; null outside Solve.
  PegMoveQueue* SolveQueue = nullptr;

  // A new game of n disks (n >= 1), all on peg 0, largest at the bottom.
  void Reset(int32_t n);
  // Pegs outside 0..2 and equal pegs answer false, so a stray caller never reads past the arrays.
  bool CanMove(int32_t fromPeg, int32_t toPeg) const;
  // Carries the move out if CanMove allows it; answers whether it did.
  bool Move(int32_t fromPeg, int32_t toPeg);
  void SaveSnapshot();

  // Empties queue and fills it with moves that bring every disk onto peg 2; the position itself
  // is planned on in place and put back before returning.
  void Solve(PegMoveQueue& queue);
  // Brings disk, standing in slot of fromPeg, onto toPeg after clearing whatever blocks it,
  // appending each move made to SolveQueue.
  void MoveDisk(int32_t disk, int32_t fromPeg, int32_t slot, int32_t toPeg);

  // The size in the highest occupied slot of peg, 0 when the peg is empty.
  int32_t TopDisk(int32_t peg) const;

 private:
  static bool IsPeg(int32_t peg) { return peg >= 0 && peg < kPegCount; }
};

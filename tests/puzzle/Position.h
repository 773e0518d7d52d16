// Test helpers: positions written as three stacks of disk sizes, bottom first.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/PegMove.h"
#include "puzzle/PuzzleState.h"

using Position = std::array<std::vector<int32_t>, kPegCount>;

// Writes position into the peg arrays of state, whose DiskCount is already set.
inline void SetPosition(PuzzleState& state, const Position& position) {
  // A slot without a disk holds 0, so with three disks the stack {3, 1} becomes 3, 1, 0. No stack
  // may be taller than DiskCount, because the slots are indexed without a check.
  for (int32_t peg = 0; peg < kPegCount; ++peg) {
    // Clears as well as sizes the array, which removes the disks Reset put on peg 0.
    state.Pegs[peg].assign(static_cast<size_t>(state.DiskCount), 0);
    for (size_t slot = 0; slot < position[peg].size(); ++slot) {
      state.Pegs[peg][slot] = position[peg][slot];
    }
  }
}

// Reset must come first, as it sets the DiskCount that SetPosition sizes the arrays by.
inline PuzzleState MakeState(int32_t n, const Position& position) {
  PuzzleState state;
  state.Reset(n);
  SetPosition(state, position);
  return state;
}

// Zeros are skipped wherever they stand, so a gap below a disk does not show in the result;
// CheckInvariants reports that.
inline Position PositionOf(const PuzzleState& state) {
  Position position;
  for (int32_t peg = 0; peg < kPegCount; ++peg) {
    for (int32_t size : state.Pegs[peg]) {
      if (size != 0) position[peg].push_back(size);
    }
  }
  return position;
}

inline Position StartPosition(int32_t n) {
  Position position;
  for (int32_t size = n; size >= 1; --size) position[0].push_back(size);
  return position;
}

inline Position SolvedPosition(int32_t n) {
  Position position;
  for (int32_t size = n; size >= 1; --size) position[kGoalPeg].push_back(size);
  return position;
}

// The stacks {3, 1}, {2} and {} give "[3,1] [2] []".
inline std::string Describe(const Position& position) {
  std::string text;
  for (int32_t peg = 0; peg < kPegCount; ++peg) {
    text += peg == 0 ? "[" : " [";
    for (size_t i = 0; i < position[peg].size(); ++i) {
      text += (i == 0 ? "" : ",") + std::to_string(position[peg][i]);
    }
    text += "]";
  }
  return text;
}

// An empty queue gives an empty string.
inline std::string Describe(const PegMoveQueue& queue) {
  std::string text;
  for (const PegMove& move : queue) {
    text += (text.empty() ? "" : " ") + std::to_string(move.FromPeg) + "->" +
            std::to_string(move.ToPeg);
  }
  return text;
}

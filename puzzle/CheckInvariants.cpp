// Invariant check of a puzzle position.
#include "puzzle/CheckInvariants.h"

#include <vector>

#include "puzzle/PuzzleState.h"

namespace {

// Checks a position in stages and returns a description of the first violation, or an empty
// string. CheckSizes runs first, so that CheckPeg can index every slot. CheckPeg then walks each
// peg upward, counting sizes in a tally shared by all pegs, and a last pass over the tally finds
// sizes that no peg holds.
std::string At(int32_t peg, int32_t slot) {
  return "peg " + std::to_string(peg) + " slot " + std::to_string(slot);
}

// Empty peg arrays of the wrong length would make every later check read out of bounds.
std::string CheckSizes(const PuzzleState& state) {
  const int32_t n = state.DiskCount;
  if (n < 1) return "disk count " + std::to_string(n) + " is below 1";
  for (int32_t peg = 0; peg < kPegCount; ++peg) {
    if (state.Pegs[peg].size() != static_cast<size_t>(n)) {
      return "peg " + std::to_string(peg) + " has " + std::to_string(state.Pegs[peg].size()) +
             " slots, not " + std::to_string(n);
    }
  }
  return {};
}

std::string CheckPeg(const PuzzleState& state, int32_t peg, std::vector<int>& seen) {
  const int32_t n = state.DiskCount;
  const std::vector<int32_t>& slots = state.Pegs[peg];
  // Starts one above the largest size, so any valid disk may lie at the bottom; 0 marks that an
  // empty slot was passed. With n = 3, slots 3, 0, 1 take it from 4 to 3 to 0, and the 1 is
  // reported.
  int32_t below = n + 1;
  for (int32_t slot = 0; slot < n; ++slot) {
    const int32_t size = slots[slot];
    if (size == 0) {
      below = 0;
      continue;
    }
    // Must come before the tally is touched, since size is its index.
    if (size < 0 || size > n) {
      return At(peg, slot) + " holds " + std::to_string(size) + ", outside 1.." + std::to_string(n);
    }
    if (below == 0)
      return At(peg, slot) + " holds " + std::to_string(size) + " above an empty slot";
    if (size >= below) {
      return At(peg, slot) + " holds " + std::to_string(size) + " on " + std::to_string(below);
    }
    if (seen[size]++ > 0) return "size " + std::to_string(size) + " stands twice";
    below = size;
  }
  return {};
}

}  // namespace

std::string CheckInvariants(const PuzzleState& state) {
  std::string problem = CheckSizes(state);
  if (!problem.empty()) return problem;
  std::vector<int> seen(static_cast<size_t>(state.DiskCount) + 1, 0);
  for (int32_t peg = 0; peg < kPegCount; ++peg) {
    problem = CheckPeg(state, peg, seen);
    if (!problem.empty()) return problem;
  }
  for (int32_t size = 1; size <= state.DiskCount; ++size) {
    if (seen[size] == 0) return "size " + std::to_string(size) + " is missing";
  }
  return {};
}

// The invariant every produced position keeps, as a check that tests and fuzzing run.
#pragma once

#include <string>

class PuzzleState;

// Empty when each size 1..n stands exactly once, every peg is packed from slot 0 and strictly
// decreasing upward; otherwise a description of the first violation found.
std::string CheckInvariants(const PuzzleState& state);

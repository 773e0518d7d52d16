// Move rule and planner of the disk-transfer puzzle.
#include "puzzle/PuzzleState.h"

#include <cstddef>

void PuzzleState::Reset(int32_t n) {
  DiskCount = n;
  for (auto& peg : Pegs) peg.assign(static_cast<std::size_t>(n), 0);
  for (int32_t i = 0; i < n; ++i) Pegs[0][i] = n - i;
}

int32_t PuzzleState::TopDisk(int32_t peg) const {
  for (int32_t slot = DiskCount - 1; slot >= 0; --slot) {
    if (Pegs[peg][slot] > 0) return Pegs[peg][slot];
  }
  return 0;
}

bool PuzzleState::CanMove(int32_t fromPeg, int32_t toPeg) const {
  if (!IsPeg(fromPeg) || !IsPeg(toPeg) || fromPeg == toPeg) return false;
  const int32_t moving = TopDisk(fromPeg);
  if (moving == 0) return false;
  const int32_t target = TopDisk(toPeg);
  return target == 0 || moving <= target;
}

bool PuzzleState::Move(int32_t fromPeg, int32_t toPeg) {
  if (!CanMove(fromPeg, toPeg)) return false;
  int32_t from = DiskCount - 1;
  while (Pegs[fromPeg][from] == 0) --from;
  int32_t to = 0;
  while (Pegs[toPeg][to] != 0) ++to;
  Pegs[toPeg][to] = Pegs[fromPeg][from];
  Pegs[fromPeg][from] = 0;
  return true;
}

void PuzzleState::SaveSnapshot() { Snapshot = Pegs; }

void PuzzleState::Solve(PegMoveQueue& queue) {
  SolveQueue = &queue;
  queue.clear();
  SaveSnapshot();
  // Once the larger sizes stand on peg 2, each size is either already home or at the bottom of
  // peg 0 or peg 1.
  for (int32_t size = DiskCount; size >= 1; --size) {
    if (Pegs[0][0] == size) {
      MoveDisk(size, 0, 0, kGoalPeg);
    } else if (Pegs[1][0] == size) {
      MoveDisk(size, 1, 0, kGoalPeg);
    }
  }
  Pegs = Snapshot;
  SolveQueue = nullptr;
}

void PuzzleState::MoveDisk(int32_t disk, int32_t fromPeg, int32_t slot, int32_t toPeg) {
  const int32_t third = OtherPeg(fromPeg, toPeg);
  // The target scan resumes where it stopped: the slots below it hold larger disks that stay.
  int32_t i = 0;
  for (;;) {
    bool nothingAbove = true;
    if (slot + 1 < DiskCount && Pegs[fromPeg][slot + 1] != 0) {
      MoveDisk(Pegs[fromPeg][slot + 1], fromPeg, slot + 1, third);
      nothingAbove = false;
    }
    bool clearedTarget = false;
    while (i < DiskCount) {
      const int32_t c = Pegs[toPeg][i];
      if (c == 0) break;
      if (c < disk) {
        // Sending c to the third peg may land disks back on top of this one: look again.
        MoveDisk(c, toPeg, i, third);
        clearedTarget = true;
        break;
      }
      ++i;
    }
    if (clearedTarget || !nothingAbove) continue;
    Pegs[toPeg][i] = disk;
    Pegs[fromPeg][slot] = 0;
    SolveQueue->push_back(PegMove{fromPeg, toPeg});
    return;
  }
}

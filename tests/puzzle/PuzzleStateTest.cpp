// The position record: reset, the move rule, snapshots and the invariant check itself.
#include <gtest/gtest.h>

#include "puzzle/CheckInvariants.h"
#include "puzzle/PuzzleState.h"
#include "tests/puzzle/Position.h"

namespace {

// Checks the position record by comparing whole positions as text, so that a failure shows all
// three pegs. Positions are built with MakeState, changed through Move and read back with
// PositionOf. Because that reading drops empty slots, the move test also runs CheckInvariants
// after each attempt. CheckInvariants is tested in its turn on slot arrays that are broken on
// purpose, and on the positions Reset builds.
TEST(PuzzleStateTest, FreshRecordIsEmptyAndResetStacksPegZero) {
  PuzzleState state;
  EXPECT_EQ(state.DiskCount, 0);
  EXPECT_EQ(state.SolveQueue, nullptr);
  for (int32_t peg = 0; peg < kPegCount; ++peg) EXPECT_TRUE(state.Pegs[peg].empty());

  state.Reset(3);
  EXPECT_EQ(state.Pegs[0], (std::vector<int32_t>{3, 2, 1}));
  EXPECT_EQ(state.Pegs[1], (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(state.Pegs[2], (std::vector<int32_t>{0, 0, 0}));
  for (int32_t peg = 0; peg < kPegCount; ++peg) EXPECT_TRUE(state.Snapshot[peg].empty());

  // A second reset to another size leaves no trace of the first game in the peg arrays.
  state.Move(0, 2);
  state.Reset(5);
  EXPECT_EQ(Describe(PositionOf(state)), Describe(StartPosition(5)));
  // An empty peg still has one slot for each disk of the new game.
  EXPECT_EQ(state.Pegs[2].size(), 5u);
}

// One attempted move on a position of three disks.
struct MoveCase {
  const char* name;
  Position before;
  int32_t from;
  int32_t to;
  // Expected from both CanMove and Move, which have to agree.
  bool legal;
  Position after;  // equal to before when the move is refused
};

TEST(PuzzleStateTest, MoveRule) {
  const MoveCase cases[] = {
      {"onto an empty peg", {{{3, 2, 1}, {}, {}}}, 0, 2, true, {{{3, 2}, {}, {1}}}},
      {"larger onto smaller", {{{3, 2}, {}, {1}}}, 0, 2, false, {{{3, 2}, {}, {1}}}},
      {"smaller onto larger", {{{3, 1}, {2}, {}}}, 0, 1, true, {{{3}, {2, 1}, {}}}},
      {"2 onto 1", {{{3, 1}, {2}, {}}}, 1, 0, false, {{{3, 1}, {2}, {}}}},
      {"empty onto empty", {{{3, 2, 1}, {}, {}}}, 1, 2, false, {{{3, 2, 1}, {}, {}}}},
      {"empty onto full", {{{3, 2, 1}, {}, {}}}, 2, 0, false, {{{3, 2, 1}, {}, {}}}},
      {"right back to left", {{{}, {3}, {2, 1}}}, 2, 0, true, {{{1}, {3}, {2}}}},
      // Guards: nothing beyond the three pegs is read, and a peg never moves onto itself.
      {"same peg", {{{3, 2, 1}, {}, {}}}, 0, 0, false, {{{3, 2, 1}, {}, {}}}},
      {"source peg 3", {{{3, 2, 1}, {}, {}}}, 3, 1, false, {{{3, 2, 1}, {}, {}}}},
      {"target peg 3", {{{3, 2, 1}, {}, {}}}, 0, 3, false, {{{3, 2, 1}, {}, {}}}},
      {"source peg -1", {{{3, 2, 1}, {}, {}}}, -1, 1, false, {{{3, 2, 1}, {}, {}}}},
      {"target peg -1", {{{3, 2, 1}, {}, {}}}, 0, -1, false, {{{3, 2, 1}, {}, {}}}},
  };

  for (const MoveCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + Describe(c.before) + " " + std::to_string(c.from) +
                 "->" + std::to_string(c.to));
    PuzzleState state = MakeState(3, c.before);
    // CanMove is asked first, since a successful Move changes the position the answer is about.
    EXPECT_EQ(state.CanMove(c.from, c.to), c.legal);
    EXPECT_EQ(state.Move(c.from, c.to), c.legal);
    EXPECT_EQ(Describe(PositionOf(state)), Describe(c.after));
    // Runs after refused moves too, so a refusal must leave the slots in order as well.
    EXPECT_EQ(CheckInvariants(state), "");
  }
}

TEST(PuzzleStateTest, SnapshotIsAnIndependentCopy) {
  PuzzleState state = MakeState(4, {{{4, 1}, {3, 2}, {}}});
  state.SaveSnapshot();
  // A second copy taken before the moves, so the snapshot is compared with something that later
  // changes to Pegs cannot reach.
  const PuzzleState::PegArrays saved = state.Pegs;
  // Disk 1 goes to peg 2, which frees disk 2 to go onto disk 4. The pegs now read [4,2] [3] [1],
  // different from the snapshot on all three.
  ASSERT_TRUE(state.Move(0, 2));
  ASSERT_TRUE(state.Move(1, 0));
  EXPECT_EQ(state.Snapshot, saved);

  state.Pegs = state.Snapshot;
  EXPECT_EQ(Describe(PositionOf(state)), "[4,1] [3,2] []");
}

// The pegs are given slot by slot, with 0 for an empty one, so that a case can hold an array of
// the wrong length, which MakeState would even out.
struct BrokenCase {
  const char* name;
  PuzzleState::PegArrays pegs;
  const char* expected;
};

// Some cases break two rules, and the expected text fixes which is reported. With 3, 1 on peg 0
// and 1 on peg 1, size 2 is missing too, but the duplicate is named. With 4, 2, 1 the size out of
// range is named, not the missing 3.
TEST(CheckInvariantsTest, NamesTheFirstViolation) {
  const BrokenCase cases[] = {
      {"duplicate size", {{{3, 1, 0}, {1, 0, 0}, {0, 0, 0}}}, "size 1 stands twice"},
      {"missing size", {{{3, 2, 0}, {0, 0, 0}, {0, 0, 0}}}, "size 1 is missing"},
      {"gap below a disk",
       {{{3, 0, 1}, {2, 0, 0}, {0, 0, 0}}},
       "peg 0 slot 2 holds 1 above an empty slot"},
      {"gap at the bottom",
       {{{0, 2, 0}, {3, 1, 0}, {0, 0, 0}}},
       "peg 0 slot 1 holds 2 above an empty slot"},
      {"larger on smaller", {{{3, 1, 2}, {0, 0, 0}, {0, 0, 0}}}, "peg 0 slot 2 holds 2 on 1"},
      {"size too large", {{{4, 2, 1}, {0, 0, 0}, {0, 0, 0}}}, "peg 0 slot 0 holds 4, outside 1..3"},
      {"negative size",
       {{{3, 2, 1}, {-1, 0, 0}, {0, 0, 0}}},
       "peg 1 slot 0 holds -1, outside 1..3"},
      {"short peg array", {{{3, 2, 1}, {0, 0}, {0, 0, 0}}}, "peg 1 has 2 slots, not 3"},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    PuzzleState state;
    // Set directly, because Reset would build a valid position.
    state.DiskCount = 3;
    state.Pegs = c.pegs;
    EXPECT_EQ(CheckInvariants(state), c.expected);
  }

  // A record that was not Reset counts as a violation, although its pegs are empty.
  PuzzleState fresh;
  EXPECT_EQ(CheckInvariants(fresh), "disk count 0 is below 1");
}

TEST(CheckInvariantsTest, ResetPositionsHold) {
  for (int32_t n = 1; n <= 12; ++n) {
    PuzzleState state;
    state.Reset(n);
    EXPECT_EQ(CheckInvariants(state), "") << n << " disks";
  }
}

}  // namespace

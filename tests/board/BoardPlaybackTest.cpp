// The solver's playback on the board: planning, stepping, and what ends it.
#include <gtest/gtest.h>

#include "board/ZorvanContainer.h"
#include "puzzle/CheckInvariants.h"
#include "tests/board/BoardSupport.h"
#include "tests/puzzle/Position.h"

namespace {

TEST(BoardPlaybackTest, PlaysThePlanFromTheStartToTheSolvedPosition) {
  for (int32_t n = 1; n <= 12; ++n) {
    SCOPED_TRACE(std::to_string(n) + " disks");
    const auto board = MakeBoard(nullptr, n);
    board->StartAutoSolve();
    EXPECT_TRUE(board->AutoSolving);
    // How many moves the plan has is the solver's to check; the board plays each one.
    for (size_t step = 1; board->StepAutoSolve(); ++step) {
      ASSERT_EQ(CheckInvariants(*board->State), "") << "after step " << step;
    }
    EXPECT_FALSE(board->AutoSolving);
    EXPECT_EQ(Describe(PositionOf(*board->State)), Describe(SolvedPosition(n)));
  }
}

TEST(BoardPlaybackTest, SolvedPositionEndsOnTheFirstStep) {
  const auto board = MakeBoard(nullptr, 4);
  SetPosition(*board->State, SolvedPosition(4));
  board->StartAutoSolve();
  // Starting turns playback on even when the plan is empty; it is the first step that notices
  // there is nothing to play and turns it off.
  EXPECT_TRUE(board->AutoSolving);
  EXPECT_TRUE(board->MoveQueue.empty());
  EXPECT_FALSE(board->StepAutoSolve());
  EXPECT_FALSE(board->AutoSolving);
}

TEST(BoardPlaybackTest, StepWhileNotSolvingChangesNothing) {
  const auto board = MakeBoard(nullptr, 3);
  // Both moves are legal from the start position, so only the AutoSolving flag keeps the step from
  // playing them.
  board->MoveQueue = {{0, 2}, {0, 1}};
  EXPECT_FALSE(board->StepAutoSolve());
  EXPECT_EQ(Describe(board->MoveQueue), "0->2 0->1");
  EXPECT_EQ(Describe(PositionOf(*board->State)), Describe(StartPosition(3)));
}

TEST(BoardPlaybackTest, RestartingMidwayPlansFromTheCurrentPosition) {
  const auto board = MakeBoard(nullptr, 5);
  board->StartAutoSolve();
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(board->StepAutoSolve());
  // Disks 1 to 3 now stand on peg 2; a hand move puts disk 4 on peg 1, off the old plan.
  ASSERT_TRUE(board->State->Move(0, 1));

  // Solving a copy gives the expected plan without touching the board's own state.
  PuzzleState replanned = *board->State;
  PegMoveQueue expected;
  replanned.Solve(expected);
  board->StartAutoSolve();
  EXPECT_EQ(Describe(board->MoveQueue), Describe(expected));
  // The condition does the stepping, so the body stays empty.
  while (board->StepAutoSolve()) {
  }
  EXPECT_EQ(Describe(PositionOf(*board->State)), Describe(SolvedPosition(5)));
}

TEST(BoardPlaybackTest, NewGameEndsPlayback) {
  const auto board = MakeBoard(nullptr, 6);
  board->StartAutoSolve();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(board->StepAutoSolve());
  // Three of the 63 moves for six disks have been played. The 60 left must be dropped, as they
  // were planned for another position and would otherwise be played on the new four-disk game.
  board->StartGame(4);
  EXPECT_FALSE(board->AutoSolving);
  EXPECT_TRUE(board->MoveQueue.empty());
  EXPECT_FALSE(board->StepAutoSolve());
  EXPECT_EQ(Describe(PositionOf(*board->State)), Describe(StartPosition(4)));
}

}  // namespace

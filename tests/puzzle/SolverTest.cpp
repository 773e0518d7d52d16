// The planner: its exact queues from known positions, and a sweep over every legal position.
#include <gtest/gtest.h>

#include "puzzle/CheckInvariants.h"
#include "puzzle/PuzzleState.h"
#include "tests/puzzle/Position.h"

namespace {

struct PlanCase {
  int32_t disks;
  Position position;
  const char* queue;
};

TEST(SolverTest, PlansTheKnownQueues) {
  const PlanCase cases[] = {
      {3, {{{3, 2, 1}, {}, {}}}, "0->2 0->1 2->1 0->2 1->0 1->2 0->2"},
      {3, {{{3, 2}, {1}, {}}}, "1->2 0->1 2->1 0->2 1->0 1->2 0->2"},
      {3, {{{2, 1}, {}, {3}}}, "0->1 0->2 1->2"},
      // Not the shortest: disk 2 already on peg 2 is moved off again before disk 3 arrives.
      {3, {{{3, 1}, {}, {2}}}, "0->1 1->0 2->1 0->1 0->2 1->0 1->2 0->2"},
      {3, {{{}, {}, {3, 2, 1}}}, ""},
      {1, {{{1}, {}, {}}}, "0->2"},
      {2, {{{2, 1}, {}, {}}}, "0->1 0->2 1->2"},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(Describe(c.position));
    PuzzleState state = MakeState(c.disks, c.position);
    // Whatever was queued before is dropped.
    PegMoveQueue queue{{1, 0}, {2, 2}};
    state.Solve(queue);
    EXPECT_EQ(Describe(queue), c.queue);
    EXPECT_EQ(Describe(PositionOf(state)), Describe(c.position));
    EXPECT_EQ(state.SolveQueue, nullptr);
  }
}

// Disk s goes to peg digit (s - 1) of code in base 3; stacks are then built largest first.
Position PositionFromCode(int32_t n, int32_t code) {
  std::array<int32_t, 13> pegOf{};
  for (int32_t size = 1; size <= n; ++size) {
    pegOf[size] = code % 3;
    code /= 3;
  }
  Position position;
  for (int32_t size = n; size >= 1; --size) position[pegOf[size]].push_back(size);
  return position;
}

TEST(SolverTest, EveryLegalPositionIsSolvedByLegalMoves) {
  for (int32_t n = 1; n <= 7; ++n) {
    int32_t positions = 1;
    for (int32_t i = 0; i < n; ++i) positions *= 3;
    for (int32_t code = 0; code < positions; ++code) {
      const Position position = PositionFromCode(n, code);
      SCOPED_TRACE(std::to_string(n) + " disks from " + Describe(position));
      PuzzleState state = MakeState(n, position);
      PegMoveQueue queue;
      state.Solve(queue);
      ASSERT_EQ(Describe(PositionOf(state)), Describe(position));
      ASSERT_EQ(state.SolveQueue, nullptr);
      if (position == StartPosition(n)) {
        ASSERT_EQ(queue.size(), (size_t{1} << n) - 1);
      }
      for (size_t i = 0; i < queue.size(); ++i) {
        ASSERT_TRUE(state.Move(queue[i].FromPeg, queue[i].ToPeg))
            << "move " << i << " (" << queue[i].FromPeg << "->" << queue[i].ToPeg << ") refused at "
            << Describe(PositionOf(state));
        ASSERT_EQ(CheckInvariants(state), "") << "after move " << i;
      }
      ASSERT_EQ(Describe(PositionOf(state)), Describe(SolvedPosition(n)));
    }
  }
}

}  // namespace

// Dragging disks by hand on the board: sequences of mouse messages and the position they leave.
#include <gtest/gtest.h>

#include <vector>

#include "board/ZorvanContainer.h"
#include "platform/test/TestWindowHost.h"
#include "puzzle/CheckInvariants.h"
#include "tests/board/BoardSupport.h"
#include "tests/puzzle/Position.h"

namespace {

// Plays scripted mouse messages on a board and compares the position, the disk in hand and the
// repaint requests afterwards. Apply carries the held buttons from one message to the next, as a
// real pointer would. A board has to be painted before the first press, since picking needs the
// origin that painting gives the pieces. The table test covers whole drags; the others look at a
// drag midway, at the rectangles to repaint, and at a board without a window.
enum class Action { Move, LeftDown, RightDown, LeftUp, RightUp, StartGame };

// Coordinates are the window's, not the board's: with the default board, whose top is 101, y 153
// is board row 52, the middle of the top disk of three.
struct Step {
  Action action;
  int32_t x;  // the disk count for StartGame
  int32_t y;
};

// Sends one step to the board; buttons are the pointer buttons held, as the window reports them.
void Apply(ZorvanContainer& board, const Step& step, int32_t& buttons) {
  // Not a mouse message, so buttons stays as it was: a button pressed before the new game is still
  // held after it.
  if (step.action == Action::StartGame) {
    board.StartGame(step.x);
    return;
  }
  ATMouseEventArgs args;
  args.X = step.x;
  args.Y = step.y;
  switch (step.action) {
    case Action::Move:
      args.Flags = buttons;
      board.OnMouseMove(&args);
      break;
    case Action::LeftDown:
    case Action::RightDown:
      // The held set changes before the flags are copied, so a press already lists its own button,
      // and a release below no longer does.
      buttons |= step.action == Action::LeftDown ? kMouseLeftButton : kMouseRightButton;
      args.Flags = buttons;
      board.OnMouseDown(&args);
      break;
    case Action::LeftUp:
    case Action::RightUp:
      buttons &= step.action == Action::LeftUp ? ~kMouseLeftButton : ~kMouseRightButton;
      args.Flags = buttons;
      board.OnMouseUp(&args);
      break;
    case Action::StartGame:
      break;
  }
}

// Copies, smallest disk first, so a list taken earlier keeps the old places after PlaceDisks moves
// the pieces.
std::vector<Rect> PieceRects(const ZorvanContainer& board) {
  std::vector<Rect> rects;
  for (const DiskControl* piece : board.Disks) rects.push_back(RectOf(*piece));
  return rects;
}

// Running starts the solver but takes no step, so the start position is still there when the mouse
// arrives. Ended steps until StepAutoSolve returns false; its case starts with the whole stack on
// the last peg, so the disks stay put.
enum class Playback { None, Running, Ended };

struct DragCase {
  const char* name;
  Position start;
  Playback playback;
  std::vector<Step> steps;
  Position expected;
  Rect board = kBoardRect;
};

// With 3 disks the top disk of a stack of h stands around window y 275 - 49 * h + 24, and the
// pegs are at x 80, 240, 400.
TEST(BoardDragTest, MouseSequences) {
  using A = Action;
  const Position start{{{3, 2, 1}, {}, {}}};
  const Position& unchanged = start;
  // A release falls in column (x - left edge) / 160, so 159 gives 0 and 160 gives 1. A board 482
  // wide still has columns of 160, as 482 / 3 rounds down, so x 481 is on the board yet in column
  // 3, which has no peg. Press heights follow the stack: 153 for three disks, 202 for two.
  const DragCase cases[] = {
      {"top disk onto an empty column",
       start,
       Playback::None,
       {{A::Move, 80, 153}, {A::LeftDown, 80, 153}, {A::Move, 240, 160}, {A::LeftUp, 240, 160}},
       {{{3, 2}, {1}, {}}}},
      {"smaller onto larger",
       {{{3, 1}, {2}, {}}},
       Playback::None,
       {{A::Move, 80, 202}, {A::LeftDown, 80, 202}, {A::Move, 240, 150}, {A::LeftUp, 240, 150}},
       {{{3}, {2, 1}, {}}}},
      {"larger onto smaller returns",
       {{{3, 2}, {1}, {}}},
       Playback::None,
       {{A::Move, 80, 202}, {A::LeftDown, 80, 202}, {A::Move, 240, 150}, {A::LeftUp, 240, 150}},
       {{{3, 2}, {1}, {}}}},
      {"same column returns",
       start,
       Playback::None,
       {{A::Move, 80, 153}, {A::LeftDown, 80, 153}, {A::Move, 130, 120}, {A::LeftUp, 130, 120}},
       unchanged},
      {"x 159 is still column 0",
       start,
       Playback::None,
       {{A::Move, 80, 153}, {A::LeftDown, 80, 153}, {A::Move, 159, 153}, {A::LeftUp, 159, 153}},
       unchanged},
      {"x 160 is column 1",
       start,
       Playback::None,
       {{A::Move, 80, 153}, {A::LeftDown, 80, 153}, {A::Move, 160, 153}, {A::LeftUp, 160, 153}},
       {{{3, 2}, {1}, {}}}},
      {"x 319 is column 1",
       start,
       Playback::None,
       {{A::Move, 80, 153}, {A::LeftDown, 80, 153}, {A::Move, 319, 153}, {A::LeftUp, 319, 153}},
       {{{3, 2}, {1}, {}}}},
      {"x 320 is column 2",
       start,
       Playback::None,
       {{A::Move, 80, 153}, {A::LeftDown, 80, 153}, {A::Move, 320, 153}, {A::LeftUp, 320, 153}},
       {{{3, 2}, {}, {1}}}},
      {"x 479 is column 2",
       start,
       Playback::None,
       {{A::Move, 80, 153}, {A::LeftDown, 80, 153}, {A::Move, 479, 153}, {A::LeftUp, 479, 153}},
       {{{3, 2}, {}, {1}}}},
      {"release right of the board, column 3, returns",
       start,
       Playback::None,
       {{A::Move, 80, 153}, {A::LeftDown, 80, 153}, {A::Move, 470, 153}, {A::LeftUp, 485, 153}},
       unchanged},
      {"release far left of the board, column -1, returns",
       start,
       Playback::None,
       {{A::Move, 80, 153}, {A::LeftDown, 80, 153}, {A::LeftUp, -200, 153}},
       unchanged},
      {"column 3 inside a board 482 wide returns",
       start,
       Playback::None,
       {{A::Move, 80, 153}, {A::LeftDown, 80, 153}, {A::Move, 481, 153}, {A::LeftUp, 481, 153}},
       unchanged,
       {0, 101, 482, 300}},
      // Columns count from the board's left edge: x 199 is still column 0 here, 200 column 1.
      {"board 40 pixels to the right, x 199",
       start,
       Playback::None,
       {{A::Move, 120, 153}, {A::LeftDown, 120, 153}, {A::Move, 199, 153}, {A::LeftUp, 199, 153}},
       unchanged,
       {40, 101, 520, 300}},
      {"board 40 pixels to the right, x 200",
       start,
       Playback::None,
       {{A::Move, 120, 153}, {A::LeftDown, 120, 153}, {A::Move, 200, 153}, {A::LeftUp, 200, 153}},
       {{{3, 2}, {1}, {}}},
       {40, 101, 520, 300}},
      {"press on a lower disk picks nothing",
       start,
       Playback::None,
       {{A::Move, 80, 202}, {A::LeftDown, 80, 202}, {A::Move, 240, 202}, {A::LeftUp, 240, 202}},
       unchanged},
      {"press on an empty column picks nothing",
       {{{3, 2}, {}, {1}}},
       Playback::None,
       {{A::Move, 240, 251}, {A::LeftDown, 240, 251}, {A::Move, 400, 220}, {A::LeftUp, 400, 220}},
       {{{3, 2}, {}, {1}}}},
      {"press above the top disk picks nothing",
       start,
       Playback::None,
       {{A::Move, 80, 110}, {A::LeftDown, 80, 110}, {A::Move, 240, 150}, {A::LeftUp, 240, 150}},
       unchanged},
      {"the right button picks too",
       start,
       Playback::None,
       {{A::Move, 80, 153}, {A::RightDown, 80, 153}, {A::Move, 240, 150}, {A::RightUp, 240, 150}},
       {{{3, 2}, {1}, {}}}},
      {"leaving the board returns the piece and the release does nothing",
       start,
       Playback::None,
       {{A::Move, 80, 153},
        {A::LeftDown, 80, 153},
        {A::Move, 80, 90},
        {A::Move, 240, 150},
        {A::LeftUp, 240, 150}},
       unchanged},
      {"no pick during playback",
       start,
       Playback::Running,
       {{A::Move, 80, 153}, {A::LeftDown, 80, 153}, {A::Move, 240, 150}, {A::LeftUp, 240, 150}},
       unchanged},
      {"picks again after playback ended",
       {{{}, {}, {3, 2, 1}}},
       Playback::Ended,
       {{A::Move, 400, 153}, {A::LeftDown, 400, 153}, {A::Move, 240, 150}, {A::LeftUp, 240, 150}},
       {{{}, {1}, {3, 2}}}},
      {"a new game during a drag drops nothing",
       start,
       Playback::None,
       {{A::Move, 80, 153},
        {A::LeftDown, 80, 153},
        {A::Move, 240, 150},
        {A::StartGame, 4, 0},
        {A::Move, 250, 150},
        {A::LeftUp, 250, 150}},
       {{{4, 3, 2, 1}, {}, {}}}},
  };

  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the board and so destroyed after it: the board's repaint callback holds a
    // plain pointer to this window.
    platform::TestWindowHost window;
    const auto owner = MakeBoard(&window, 3, c.board);
    ZorvanContainer& board = *owner;
    // SetPosition changes only the puzzle state, so PlaceDisks has to follow it. Otherwise the
    // presses would meet pieces still standing where the new game put them.
    SetPosition(*board.State, c.start);
    board.PlaceDisks();
    PaintBoard(board);
    if (c.playback != Playback::None) board.StartAutoSolve();
    if (c.playback == Playback::Ended) {
      while (board.StepAutoSolve()) {
      }
    }

    int32_t buttons = 0;
    for (const Step& step : c.steps) Apply(board, step, buttons);

    EXPECT_EQ(Describe(PositionOf(*board.State)), Describe(c.expected));
    EXPECT_TRUE(board.InHand().Empty());
    EXPECT_EQ(CheckInvariants(*board.State), "");
    // Every piece stands where the position puts it: none is left where the pointer dropped it.
    const std::vector<Rect> shown = PieceRects(board);
    // PlaceDisks works from the state, so a piece already in place keeps its rectangle and a stray
    // one changes it.
    board.PlaceDisks();
    EXPECT_EQ(shown, PieceRects(board));
  }
}

TEST(BoardDragTest, DraggedPieceFollowsThePointerAndRepaintsWhereItWasAndIs) {
  platform::TestWindowHost window;
  const auto owner = MakeBoard(&window, 3);
  ZorvanContainer& board = *owner;
  PaintBoard(board);
  // Disk 1 is 53 wide and 49 high, halved downwards to 26 and 24. Its centre is x 80, y 174 - 24 -
  // 2 * 49 = 52, which gives 54 to 106 and 28 to 76.
  const Rect before{54, 28, 106, 76};
  ASSERT_EQ(RectOf(*board.Disks[0]), before);

  int32_t buttons = 0;
  Apply(board, {Action::Move, 80, 153}, buttons);
  Apply(board, {Action::LeftDown, 80, 153}, buttons);
  EXPECT_EQ(board.InHand().DraggedDisk, board.Disks[0]);
  EXPECT_EQ(board.InHand().DragFromPeg, 0);
  // Neither the new game, the first paint nor the press asks for a repaint, so the list below
  // holds the moves alone.
  EXPECT_TRUE(window.Invalidated().empty());

  Apply(board, {Action::Move, 110, 148}, buttons);
  Apply(board, {Action::Move, 300, 160}, buttons);
  // The piece has gone as far as the pointer since the press: 300 - 80 = 220 across, 160 - 153 = 7
  // down.
  EXPECT_EQ(RectOf(*board.Disks[0]), OffsetRect(before, 220, 7));
  // Each step repaints where the piece was and where it is now.
  const Rect start = OffsetRect(before, kBoardRect.left, kBoardRect.top);
  const Rect middle = OffsetRect(start, 30, -5);
  // The middle place comes twice: as the new place of the first move, then as the old place of the
  // second.
  EXPECT_EQ(window.Invalidated(),
            (std::vector<Rect>{start, middle, middle, OffsetRect(start, 220, 7)}));

  Apply(board, {Action::LeftUp, 300, 160}, buttons);
  EXPECT_TRUE(board.InHand().Empty());
  // Four requests from the two moves and one from the drop, which covers the whole board.
  EXPECT_EQ(window.Invalidated().size(), 5u);
  EXPECT_EQ(window.Invalidated().back(), kBoardRect);
}

TEST(BoardDragTest, InvalidateAsksForTheAbsoluteBoardRect) {
  platform::TestWindowHost window;
  const auto owner = MakeBoard(&window, 6, Rect{10, 101, 490, 300});
  ZorvanContainer& board = *owner;
  board.OriginX = 3;
  board.OriginY = 4;
  board.InvalidateBoard();
  // The origin is added to the board's own rectangle: 10 + 3 = 13, 101 + 4 = 105, 490 + 3 = 493,
  // 300 + 4 = 304.
  EXPECT_EQ(window.Invalidated(), (std::vector<Rect>{{13, 105, 493, 304}}));
}

// Without a window MakeBoard passes an empty repaint function. Calling an empty std::function
// throws, so the board must test it before each request.
TEST(BoardDragTest, NullWindowIsFine) {
  const auto owner = MakeBoard(nullptr, 3);
  ZorvanContainer& board = *owner;
  PaintBoard(board);
  board.InvalidateBoard();
  int32_t buttons = 0;
  for (const Step& step :
       {Step{Action::Move, 80, 153}, Step{Action::LeftDown, 80, 153}, Step{Action::Move, 240, 150},
        Step{Action::LeftUp, 240, 150}, Step{Action::Move, 240, 153},
        Step{Action::LeftDown, 240, 153}, Step{Action::Move, 240, 20}}) {
    Apply(board, step, buttons);
  }
  EXPECT_EQ(Describe(PositionOf(*board.State)), "[3,2] [1] []");
  EXPECT_TRUE(board.InHand().Empty());
}

}  // namespace

// The disk in hand lives as long as what holds it, and the game says what came of every move,
// whichever input made it: popups that take the pointer, drags out of the window, mouse moves
// spoken, playback with nothing to play, a peg key on the chosen peg, and the hand in the tree.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "app/Resources.h"
#include "app/SpokenTexts.h"
#include "tests/puzzle/Position.h"

namespace {

using platform::Key;
using platform::KeyPress;
using platform::MouseMessage;
using scene_test::ClickAt;
using scene_test::DiskPoint;
using scene_test::Drag;
using scene_test::PegPoint;
using scene_test::Position;
using Said = std::vector<std::u16string>;

class HandTest : public scene_test::ExampleArtTest {};

// Something takes the pointer in the middle of a left drag, and the release goes to it.
TEST_F(HandTest, ADragEndsWhenThePointerIsTakenAndTheNextClickDropsNothing) {
  const struct {
    const char* what;
    std::function<void(scene_test::Scene&)> take;
  } takers[] = {
      {"the window menu",
       [](scene_test::Scene& s) {
         s.host.PressKey(KeyPress{Key::Space, platform::kKeyAlt});
       }},
      {"the help box, with no page to open",
       [](scene_test::Scene& s) {
         s.host.PressKey(KeyPress{Key::F1, 0});
       }},
      {"the About box", [](scene_test::Scene& s) { s.host.SysCommand(IDM_ABOUTBOX); }},
      {"a grab broken", [](scene_test::Scene& s) { s.host.GrabBroken(); }},
      {"nothing the game hears: the next move shows the button up", [](scene_test::Scene&) {}},
  };
  for (const auto& taker : takers) {
    SCOPED_TRACE(taker.what);
    scene_test::Scene scene(*art);
    platform::TestWindowHost& host = scene.host;
    const ZorvanContainer& board = scene.dlg.Board();
    scene.dlg.ChooseLevel(5);
    host.PaintWindow();
    const Point disk = DiskPoint(board, 1);
    host.Mouse(MouseMessage::Move, 0, disk.x, disk.y);
    host.Mouse(MouseMessage::LeftDown, kMouseLeftButton, disk.x, disk.y);
    host.Mouse(MouseMessage::Move, kMouseLeftButton, 150, 140);
    host.ClearAnnounced();
    taker.take(scene);

    // The button went up over whatever took the pointer; the disk stays where it stands.
    host.Mouse(MouseMessage::Move, 0, 300, 200);
    const Rect standing = board.Disks[0]->AbsoluteRect();
    host.Mouse(MouseMessage::Move, 0, 320, 220);
    EXPECT_TRUE(board.InHand().Empty());
    EXPECT_FALSE(host.Captured());
    EXPECT_EQ(board.Disks[0]->AbsoluteRect(), standing) << "the disk follows the pointer";
    EXPECT_EQ(host.Announced(), Said{spoken::PutBack(1, 1)});
    ClickAt(host, PegPoint(board, 2));
    EXPECT_EQ(Position(board), "5 4 3 2 1 | | | ");

    host.ClearAnnounced();
    host.PressKey(KeyPress{Key::Z, platform::kKeyControl});
    EXPECT_EQ(host.Announced(), Said{spoken::NothingToUndo()});
  }
}

// A drag carried out of the window ends as it leaves, whichever button holds it.
TEST_F(HandTest, ADragCarriedOutOfTheWindowEndsThereAndALaterReleaseDoesNothing) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "right button" : "left button");
    scene_test::Scene scene(*art);
    platform::TestWindowHost& host = scene.host;
    const ZorvanContainer& board = scene.dlg.Board();
    scene.dlg.ChooseLevel(4);
    host.PaintWindow();
    const int32_t button = right ? kMouseRightButton : kMouseLeftButton;
    const Point disk = DiskPoint(board, 1);
    host.Mouse(MouseMessage::Move, 0, disk.x, disk.y);
    host.Mouse(right ? MouseMessage::RightDown : MouseMessage::LeftDown, button, disk.x, disk.y);
    ASSERT_FALSE(board.InHand().Empty());
    for (int32_t x = disk.x; x <= 560; x += 20) host.Mouse(MouseMessage::Move, button, x, disk.y);
    EXPECT_TRUE(board.InHand().Empty()) << "the drag outlived the window's edge";
    host.Mouse(right ? MouseMessage::RightUp : MouseMessage::LeftUp, 0, 560, disk.y);
    host.Mouse(MouseMessage::Move, 0, 300, 200);
    ClickAt(host, PegPoint(board, 1));
    EXPECT_EQ(Position(board), "4 3 2 1 | | | ");
  }
}

// What the mouse does is said as the keys' moves are.
TEST_F(HandTest, MouseMovesAreSpoken) {
  const struct {
    const char* what;
    std::function<void(scene_test::Scene&)> act;
    Said said;
  } cases[] = {
      {"a drop onto another peg",
       [](scene_test::Scene& s) {
         const ZorvanContainer& b = s.dlg.Board();
         Drag(s.host, DiskPoint(b, 1), PegPoint(b, 1));
       },
       {spoken::Holding(1, 1), spoken::Moved(1, 2)}},
      {"a drop where it came from",
       [](scene_test::Scene& s) {
         const ZorvanContainer& b = s.dlg.Board();
         Drag(s.host, DiskPoint(b, 1), PegPoint(b, 0));
       },
       {spoken::Holding(1, 1), spoken::PutBack(1, 1)}},
      {"a refusal",
       [](scene_test::Scene& s) {
         const ZorvanContainer& b = s.dlg.Board();
         Drag(s.host, DiskPoint(b, 1), PegPoint(b, 1));
         s.host.ClearAnnounced();
         Drag(s.host, DiskPoint(b, 2), PegPoint(b, 1));
       },
       {spoken::Holding(2, 1), spoken::Refused(2, 1)}},
      {"a drag off the board",
       [](scene_test::Scene& s) {
         const ZorvanContainer& b = s.dlg.Board();
         Drag(s.host, DiskPoint(b, 1), Point{240, 60});
       },
       {spoken::Holding(1, 1), spoken::PutBack(1, 1)}},
      {"a key lift put back by a press",
       [](scene_test::Scene& s) {
         s.host.PressKey(KeyPress{Key::Space, 0});
         s.host.ClearAnnounced();
         const Point at = PegPoint(s.dlg.Board(), 2);
         s.host.Mouse(MouseMessage::LeftDown, kMouseLeftButton, at.x, at.y);
       },
       {spoken::PutBack(1, 1)}},
      {"a key lift put back by playback",
       [](scene_test::Scene& s) {
         s.host.PressKey(KeyPress{Key::Space, 0});
         s.host.ClearAnnounced();
         s.dlg.AutoSolve();
       },
       {spoken::PutBack(1, 1), spoken::PlaybackStarts(7)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    scene_test::Scene scene(*art);
    // The keys first, so that the board has the focus shown for a key lift.
    scene.host.PressKey(KeyPress{Key::Tab, 0});
    scene.dlg.ChooseLevel(3);
    scene.host.PaintWindow();
    scene.host.ClearAnnounced();
    c.act(scene);
    EXPECT_EQ(scene.host.Announced(), c.said);
  }
}

TEST_F(HandTest, AutoSolveOnASolvedPositionSaysSoAndStartsNothing) {
  scene_test::Scene scene(*art);
  ZorvanContainer& board = scene_test::BoardToSet(scene.dlg);
  scene.dlg.ChooseLevel(3);
  SetPosition(*board.State, {{{}, {}, {3, 2, 1}}});
  board.PlaceDisks();
  scene.host.ClearAnnounced();
  scene.dlg.AutoSolve();
  EXPECT_EQ(scene.host.Announced(), Said{spoken::Solved(0, 7)});
  EXPECT_TRUE(scene.host.Timers().empty());
  EXPECT_EQ(board.CurrentInteraction(), ZorvanContainer::Interaction::Idle);
}

TEST_F(HandTest, APegKeyOnTheChosenPegSaysThatPegAgain) {
  scene_test::Scene scene(*art);
  scene.host.PressKey(KeyPress{Key::Tab, 0});
  scene.dlg.ChooseLevel(3);
  scene.host.ClearAnnounced();
  scene.host.PressKey(KeyPress{Key::Digit1, 0});
  EXPECT_EQ(scene.host.Announced(), Said{spoken::Peg(1, 3, 1)});
  // Another peg is heard through the focus moving there, not said again.
  scene.host.ClearAnnounced();
  scene.host.PressKey(KeyPress{Key::Digit2, 0});
  EXPECT_TRUE(scene.host.Announced().empty());
}

// The names of the board's nodes: the pegs, then the hand when a disk is in it.
std::vector<std::u16string> BoardNodes(const CZorvanDlg& dlg) {
  std::vector<std::u16string> names;
  for (const auto& node : dlg.DescribeAccessible()) {
    for (const auto& child : node.children) names.push_back(child.name);
  }
  return names;
}

TEST_F(HandTest, TheTreeShowsTheHandFromTheLiftAndFromThePress) {
  scene_test::Scene scene(*art);
  platform::TestWindowHost& host = scene.host;
  const ZorvanContainer& board = scene.dlg.Board();
  host.PressKey(KeyPress{Key::Tab, 0});
  scene.dlg.ChooseLevel(3);
  host.PaintWindow();

  host.PressKey(KeyPress{Key::Space, 0});
  const std::vector<std::u16string> lifted{spoken::Peg(1, 2, 2), spoken::Peg(2, 0, 0),
                                           spoken::Peg(3, 0, 0), spoken::Holding(1, 1)};
  EXPECT_EQ(BoardNodes(scene.dlg), lifted);

  // A press puts the key lift back: the tree says so at the press, not at the release.
  const int before = host.TreeChanges();
  const Point peg3 = PegPoint(board, 2);
  host.Mouse(MouseMessage::LeftDown, kMouseLeftButton, peg3.x, peg3.y);
  EXPECT_GT(host.TreeChanges(), before);
  const std::vector<std::u16string> back{spoken::Peg(1, 3, 1), spoken::Peg(2, 0, 0),
                                         spoken::Peg(3, 0, 0)};
  EXPECT_EQ(BoardNodes(scene.dlg), back);
  host.Mouse(MouseMessage::LeftUp, 0, peg3.x, peg3.y);

  // A mouse lift is in the tree from its press.
  const Point disk = DiskPoint(board, 1);
  host.Mouse(MouseMessage::Move, 0, disk.x, disk.y);
  host.Mouse(MouseMessage::LeftDown, kMouseLeftButton, disk.x, disk.y);
  EXPECT_EQ(BoardNodes(scene.dlg), lifted);
}

// The id of peg's node in the description.
int PegNode(const CZorvanDlg& dlg, size_t peg) {
  for (const auto& node : dlg.DescribeAccessible()) {
    if (node.children.size() > peg) return node.children[peg].id;
  }
  return 0;
}

// Whatever input asked, its outcome is said once, the game solved with the move that solves it,
// and the description changes once for the whole input, a release as much as a key.
TEST_F(HandTest, EachInputIsToldOnceWithTheSolvedCountFromItsOwnOutcome) {
  using Act = std::function<void(scene_test::Scene&)>;
  const auto keys = [](std::vector<Key> pressed) {
    return [pressed](scene_test::Scene& s) {
      for (Key key : pressed) s.host.PressKey(KeyPress{key, 0});
    };
  };
  // A left drag of the top disk of from, over to, with the button still down.
  const auto pressAndMove = [](int32_t from, int32_t to) {
    return [from, to](scene_test::Scene& s) {
      const ZorvanContainer& board = s.dlg.Board();
      const Point at = DiskPoint(board, board.State->TopDisk(from));
      const Point over = PegPoint(board, to);
      s.host.Mouse(MouseMessage::Move, 0, at.x, at.y);
      s.host.Mouse(MouseMessage::LeftDown, kMouseLeftButton, at.x, at.y);
      s.host.Mouse(MouseMessage::Move, kMouseLeftButton, over.x, over.y);
    };
  };
  const auto releaseOver = [](int32_t peg) {
    return [peg](scene_test::Scene& s) {
      const Point over = PegPoint(s.dlg.Board(), peg);
      s.host.Mouse(MouseMessage::LeftUp, 0, over.x, over.y);
    };
  };
  const struct {
    const char* what;
    Act before;  // not counted
    Act act;
    Said said;
  } cases[] = {
      {"a release that solves",
       pressAndMove(0, 2),
       releaseOver(2),
       {spoken::Moved(1, 3), spoken::Solved(2, 7)}},
      {"a release refused", pressAndMove(2, 0), releaseOver(0), {spoken::Refused(2, 1)}},
      {"the keys' drop that solves",
       keys({Key::Digit1, Key::Space, Key::Digit3}),
       keys({Key::Space}),
       {spoken::Moved(1, 3), spoken::Solved(2, 7)}},
      {"a screen reader's action on the goal peg",
       keys({Key::Digit1, Key::Space}),
       [](scene_test::Scene& s) { s.dlg.OnAccessibleAction(PegNode(s.dlg, 2)); },
       {spoken::Moved(1, 3), spoken::Solved(2, 7)}},
      {"the move taken back, back to solved",
       [](scene_test::Scene&) {},
       [](scene_test::Scene& s) {
         s.host.PressKey(KeyPress{Key::Z, platform::kKeyControl});
       },
       {spoken::Undone(1, 1, 3), spoken::Solved(0, 7)}},
      {"auto-solve's one move",
       [](scene_test::Scene& s) { s.dlg.AutoSolve(); },
       [](scene_test::Scene& s) { s.host.Tick(CZorvanDlg::kStepTimerId); },
       {spoken::Solved(2, 7)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    scene_test::Scene scene(*art);
    ZorvanContainer& board = scene_test::BoardToSet(scene.dlg);
    scene.host.PressKey(KeyPress{Key::Tab, 0});
    scene.dlg.ChooseLevel(3);
    scene.host.PaintWindow();
    // One move of the player's from solved: disk 1 off the goal peg onto the left one.
    SetPosition(*board.State, {{{}, {}, {3, 2, 1}}});
    board.PlaceDisks();
    keys({Key::Digit3, Key::Space, Key::Digit1, Key::Space})(scene);
    ASSERT_EQ(Position(board), "1 | | 3 2 | ");
    c.before(scene);
    scene.host.PaintWindow();
    scene.host.ClearAnnounced();
    const int before = scene.host.TreeChanges();
    c.act(scene);
    EXPECT_EQ(scene.host.Announced(), c.said);
    EXPECT_EQ(scene.host.TreeChanges() - before, 1);
  }
}

}  // namespace

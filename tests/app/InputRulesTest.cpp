// One set of rules whichever input acts: playback, undo and a screen change against a disk held
// by the mouse, the first key on a screen after a key, an action, a click or the start, and Enter
// on the focused control.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SceneFixture.h"
#include "puzzle/CheckInvariants.h"

namespace {

using platform::Key;
using platform::KeyPress;
using platform::MouseMessage;
using scene_test::CentreX;
using scene_test::CentreY;
using scene_test::Position;

class InputRulesTest : public scene_test::ExampleArtTest {};

// The middle of a peg's column at the height of the board's middle.
Point PegPoint(const ZorvanContainer& board, int32_t peg) {
  const Rect r = board.AbsoluteRect();
  return Point{r.left + board.PegBase[static_cast<size_t>(peg)].x, (r.top + r.bottom) / 2};
}

void PressOnDisk(platform::TestWindowHost& host, const ZorvanContainer& board, int32_t size) {
  const DiskControl& disk = *board.Disks[static_cast<size_t>(size - 1)];
  host.Mouse(MouseMessage::LeftDown, kMouseLeftButton, CentreX(disk), CentreY(disk));
}

void DropOnPeg(platform::TestWindowHost& host, const ZorvanContainer& board, int32_t peg) {
  const Point at = PegPoint(board, peg);
  host.Mouse(MouseMessage::Move, kMouseLeftButton, at.x, at.y);
  host.Mouse(MouseMessage::LeftUp, 0, at.x, at.y);
}

void Press(platform::TestWindowHost& host, Key key, int32_t modifiers = 0) {
  host.PressKey(KeyPress{key, modifiers});
}

TEST_F(InputRulesTest, PlaybackStartedDuringADragPutsTheDiskBackAndPlaysAlone) {
  const struct {
    const char* what;
    std::function<void(scene_test::Scene&)> startPlayback;
  } starters[] = {{"Space on the focused auto-solve button",
                   [](scene_test::Scene& s) {
                     // The first key shows the focus on the board; back twice is auto-solve.
                     for (int i = 0; i < 3; ++i) Press(s.host, Key::Tab, platform::kKeyShift);
                     Press(s.host, Key::Space);
                   }},
                  {"Enter on the focused auto-solve button",
                   [](scene_test::Scene& s) {
                     for (int i = 0; i < 3; ++i) Press(s.host, Key::Tab, platform::kKeyShift);
                     s.host.PressEnter();
                   }},
                  {"the auto-solve button's accessible action",
                   [](scene_test::Scene& s) { s.dlg.OnAccessibleAction(3); }}};
  for (const auto& starter : starters) {
    SCOPED_TRACE(starter.what);
    scene_test::Scene scene(*art);
    ZorvanContainer& board = *scene.dlg.m_pBoard;
    scene.dlg.ChooseLevel(6);
    PressOnDisk(scene.host, board, 1);
    ASSERT_EQ(board.CurrentInteraction(), ZorvanContainer::Interaction::MouseDrag);
    starter.startPlayback(scene);
    EXPECT_EQ(board.CurrentInteraction(), ZorvanContainer::Interaction::Playback);
    EXPECT_TRUE(board.InHand().Empty());
    DropOnPeg(scene.host, board, 2);
    for (int tick = 0; tick < 100 && scene.host.Timers().count(CZorvanDlg::kStepTimerId); ++tick) {
      scene.host.Tick(CZorvanDlg::kStepTimerId);
      ASSERT_EQ(CheckInvariants(*board.State), "") << "tick " << tick;
    }
    EXPECT_TRUE(board.IsSolved()) << Position(board);
    // Nothing the player did during playback was recorded: there is nothing to take back.
    Press(scene.host, Key::Z, platform::kKeyControl);
    EXPECT_TRUE(board.IsSolved()) << Position(board);
  }
}

TEST_F(InputRulesTest, UndoIsRefusedWhileTheMouseHoldsADisk) {
  scene_test::Scene scene(*art);
  ZorvanContainer& board = *scene.dlg.m_pBoard;
  scene.dlg.ChooseLevel(3);
  PressOnDisk(scene.host, board, 1);
  DropOnPeg(scene.host, board, 2);
  PressOnDisk(scene.host, board, 2);
  Press(scene.host, Key::Z, platform::kKeyControl);
  DropOnPeg(scene.host, board, 1);
  EXPECT_EQ(Position(board), "3 | 2 | 1 | ");
  // Once nothing is held the undo takes the drop back.
  Press(scene.host, Key::Z, platform::kKeyControl);
  EXPECT_EQ(Position(board), "3 2 | | 1 | ");
}

TEST_F(InputRulesTest, AScreenChangePutsADiskHeldByTheMouseBack) {
  scene_test::Scene scene(*art);
  ZorvanContainer& board = *scene.dlg.m_pBoard;
  scene.dlg.ChooseLevel(3);
  const Rect home = board.Disks[0]->AbsoluteRect();
  PressOnDisk(scene.host, board, 1);
  const Point right = PegPoint(board, 2);
  scene.host.Mouse(MouseMessage::Move, kMouseLeftButton, right.x, right.y);
  Press(scene.host, Key::N, platform::kKeyControl);
  EXPECT_EQ(board.CurrentInteraction(), ZorvanContainer::Interaction::Idle);
  EXPECT_EQ(board.Disks[0]->AbsoluteRect(), home);
  scene.host.Mouse(MouseMessage::LeftUp, 0, right.x, right.y);
  EXPECT_EQ(Position(board), "3 2 1 | | | ");
}

TEST_F(InputRulesTest, TheFirstKeyOnAScreenShowsTheFocusAndTheNextActs) {
  const struct {
    const char* what;
    Key first;
  } rows[] = {{"Space", Key::Space}, {"Tab", Key::Tab}, {"Down", Key::Down}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    scene_test::Scene scene(*art);
    scene.host.PaintWindow();
    const ATControl& newGame = *scene.dlg.m_pNewGameButton;
    Press(scene.host, row.first);
    scene.host.PaintPending();
    EXPECT_EQ(scene.dlg.Focused(), &newGame);
    EXPECT_EQ(scene.dlg.m_pActiveScreen, scene.dlg.m_pMenuScreen.get());
    const Rect r = newGame.AbsoluteRect();
    const int32_t y = (r.top + r.bottom) / 2;
    EXPECT_EQ(scene.host.ClientPixelAt(r.left + 2, y), Rgb(0, 0, 0)) << "the ring's outer line";
    EXPECT_EQ(scene.host.ClientPixelAt(r.left + 3, y), Rgb(255, 255, 255)) << "its inner line";
    EXPECT_EQ(scene.dlg.m_pNewGameButton->Image, scene.dlg.m_pButtonHoverImage.get());
    Press(scene.host, Key::Space);
    EXPECT_EQ(scene.dlg.m_pActiveScreen, scene.dlg.m_pLevelScreen.get());
  }
}

TEST_F(InputRulesTest, AfterAScreenChangeByKeyOrActionSpaceActsAtOnceAndAfterTheMouseItShows) {
  const struct {
    const char* what;
    std::function<void(scene_test::Scene&)> toLevels;
    bool shownAtOnce;
  } rows[] = {
      {"Space on New Game",
       [](scene_test::Scene& s) {
         Press(s.host, Key::Tab);
         Press(s.host, Key::Space);
       },
       true},
      {"Ctrl+N", [](scene_test::Scene& s) { Press(s.host, Key::N, platform::kKeyControl); }, true},
      {"New Game's accessible action", [](scene_test::Scene& s) { s.dlg.OnAccessibleAction(4); },
       true},
      {"a click on New Game",
       [](scene_test::Scene& s) { scene_test::ClickOn(s.host, *s.dlg.m_pNewGameButton); }, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    scene_test::Scene scene(*art);
    row.toLevels(scene);
    ASSERT_EQ(scene.dlg.m_pActiveScreen, scene.dlg.m_pLevelScreen.get());
    const ATControl* level3 = scene.dlg.m_pLevelButtons[0].get();
    // A screen reader's focus is on the first level either way.
    EXPECT_EQ(scene.dlg.FocusTarget(), level3);
    EXPECT_EQ(scene.dlg.Focused(), row.shownAtOnce ? level3 : nullptr);
    Press(scene.host, Key::Space);
    EXPECT_EQ(scene.dlg.m_pActiveScreen,
              row.shownAtOnce ? scene.dlg.m_pGameScreen.get() : scene.dlg.m_pLevelScreen.get());
  }
}

TEST_F(InputRulesTest, AtStartTheFirstSpaceOrEnterActsOnNewGameOnlyUnderAScreenReader) {
  const struct {
    bool reader;
    bool altFirst;  // Alt alone before the key, as on the way to Alt+Space
    bool enter;
    bool leavesTheMenu;
    bool ends;
  } cases[] = {
      {false, false, false, false, false},  // Space shows the focus
      {false, false, true, false, true},    // Enter with no focus shown ends the game, as ever
      {true, false, false, true, false},   {true, false, true, true, false},
      {true, true, false, true, false},  // a modifier alone is no first key
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.reader ? "a screen reader runs, " : "no screen reader, ") +
                 (c.altFirst ? "Alt, " : "") + (c.enter ? "Enter" : "Space"));
    platform::TestWindowHost host;
    host.SetScreenReaderRunning(c.reader);
    CZorvanDlg dlg(&host, ShippedFiles{art->Folder(), "", {}, "", ""});
    host.Open(dlg);
    EXPECT_EQ(dlg.FocusTarget(), dlg.m_pNewGameButton.get());
    if (c.altFirst) {
      host.ClearInvalidated();
      Press(host, Key::Other, platform::kKeyAlt);
      EXPECT_TRUE(host.Invalidated().empty()) << "Alt alone repainted";
    }
    if (c.enter) {
      host.PressEnter();
    } else {
      Press(host, Key::Space);
    }
    EXPECT_EQ(dlg.m_pActiveScreen,
              c.leavesTheMenu ? dlg.m_pLevelScreen.get() : dlg.m_pMenuScreen.get());
    EXPECT_EQ(host.Ended(), c.ends);
  }
}

TEST_F(InputRulesTest, EnterActsOnTheFocusedControlAndEndsTheGameWithoutOne) {
  scene_test::Scene focused(*art);
  Press(focused.host, Key::Tab);
  focused.host.PressEnter();
  EXPECT_EQ(focused.dlg.m_pActiveScreen, focused.dlg.m_pLevelScreen.get());
  EXPECT_FALSE(focused.host.Ended());

  scene_test::Scene unfocused(*art);
  unfocused.host.PressEnter();
  EXPECT_EQ(unfocused.host.DialogResultCode(), platform::kDialogOk);
}

}  // namespace

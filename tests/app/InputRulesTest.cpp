// One set of rules whichever input acts: playback, undo and a screen change against a disk held
// by the mouse, the first key on a screen after a key, an action, a click or the start, and Enter
// on the focused control.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "app/SpokenTexts.h"
#include "puzzle/CheckInvariants.h"

namespace {

using platform::Key;
using platform::KeyPress;
using platform::MouseMessage;
using scene_test::CentreX;
using scene_test::CentreY;
using scene_test::DropOnPeg;
using scene_test::PegPoint;
using scene_test::Position;
using scene_test::PressOnDisk;

class InputRulesTest : public scene_test::ExampleArtTest {};

// The key goes in through the host, not by a direct call on the dialog. Enter has its own way in,
// PressEnter, and is not sent from here.
void Press(platform::TestWindowHost& host, Key key, int32_t modifiers = 0) {
  host.PressKey(KeyPress{key, modifiers});
}

// Ticks the step timer until playback ends, checking every position on the way.
void PlayToTheEnd(scene_test::Scene& s) {
  // Playback lasts as long as the step timer is registered, so its absence ends the loop. The
  // bound of 100 keeps a playback that fails to stop from hanging the test; reaching it reports
  // nothing here and is left to the caller's check of the position.
  for (int tick = 0; tick < 100 && s.host.Timers().count(CZorvanDlg::kStepTimerId); ++tick) {
    s.host.Tick(CZorvanDlg::kStepTimerId);
    // A failed ASSERT returns from this function only: the ticking stops at the first unsound
    // position, and the calling row goes on to its own checks.
    ASSERT_EQ(CheckInvariants(*s.dlg.Board().State), "") << "tick " << tick;
  }
}

// Whatever another input does while the mouse holds disk 1, the release that follows over a
// peg obeys the rules for that moment.
TEST_F(InputRulesTest, WhileTheMouseHoldsADisk) {
  using Interaction = ZorvanContainer::Interaction;
  using Act = std::function<void(scene_test::Scene&)>;
  const Act toAutoSolve = [](scene_test::Scene& s) {
    // The first key shows the focus on the board; back twice is auto-solve.
    for (int i = 0; i < 3; ++i) Press(s.host, Key::Tab, platform::kKeyShift);
  };
  const Act undo = [](scene_test::Scene& s) { Press(s.host, Key::Z, platform::kKeyControl); };
  // The rows' lambdas hold toAutoSolve and undo by reference, so both are declared before the
  // table and must outlive it.
  const struct {
    const char* what;
    int32_t disks;
    bool firstMoveDisk1ToPeg3;
    Act whileHeld;
    Interaction after;   // what the board is doing then
    // Pegs are indexed from 0 here, while the rows' names count from 1: index 2 is peg 3.
    int32_t releaseOn;   // the peg the release comes over
    // Pegs from first to last, divided by bars, with the disks of a peg from the bottom up: "3 | 2
    // | 1 | " has disk 3 on index 0, disk 2 on index 1, disk 1 on index 2 and the last peg empty.
    std::string landed;  // the position after the release
    Act then;
    std::string finally;
  } rows[] = {
      {"Space on the focused auto-solve button plays alone and records nothing", 6, false,
       [&](scene_test::Scene& s) {
         toAutoSolve(s);
         Press(s.host, Key::Space);
       },
       Interaction::Playback, 2, "6 5 4 3 2 1 | | | ",
       [&](scene_test::Scene& s) {
         // The undo comes after playback has run out. A position that is still solved then shows
         // that neither the interrupted drag nor the played moves were left for undo to take back.
         PlayToTheEnd(s);
         undo(s);
       },
       scene_test::Solved(6)},
      {"Enter on the focused auto-solve button, the same", 6, false,
       [&](scene_test::Scene& s) {
         toAutoSolve(s);
         s.host.PressEnter();
       },
       Interaction::Playback, 2, "6 5 4 3 2 1 | | | ",
       [&](scene_test::Scene& s) {
         PlayToTheEnd(s);
         undo(s);
       },
       scene_test::Solved(6)},
      {"the auto-solve button's accessible action, the same", 6, false,
       [](scene_test::Scene& s) { s.dlg.OnAccessibleAction(scene_test::ButtonNode("auto_solve")); },
       Interaction::Playback, 2, "6 5 4 3 2 1 | | | ",
       [&](scene_test::Scene& s) {
         PlayToTheEnd(s);
         undo(s);
       },
       scene_test::Solved(6)},
      {"undo is refused, and takes the drop back once nothing is held", 3, true, undo,
       Interaction::MouseDrag, 1, "3 | 2 | 1 | ", undo, "3 2 | | 1 | "},
      {"a screen change puts the disk back and the release lands nothing", 3, false,
       [](scene_test::Scene& s) { Press(s.host, Key::N, platform::kKeyControl); },
       Interaction::Idle, 2, "3 2 1 | | | ", [](scene_test::Scene&) {}, "3 2 1 | | | "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    scene_test::Scene scene(*art);
    const ZorvanContainer& board = scene.dlg.Board();
    scene.dlg.ChooseLevel(row.disks);
    // This move gives an undo during the drag something it could take back; with no move made, a
    // refused undo and an empty one would look alike. The 3 disks stand at "3 2 | | 1 | " after
    // it. Disk 2 then lands on index 1, giving "3 | 2 | 1 | ", and the later undo returns to "3 2
    // | | 1 | ", so the first move stays.
    if (row.firstMoveDisk1ToPeg3) {
      PressOnDisk(scene.host, board, 1);
      DropOnPeg(scene.host, board, 2);
    }
    // The disk on top of the first peg: disk 1 at the start, disk 2 once disk 1 has gone to index
    // 2.
    const int32_t held = row.firstMoveDisk1ToPeg3 ? 2 : 1;
    // Read before the press, because the drag carries the disk's control away from this place.
    // Disk n is at index n - 1.
    const Rect home = board.Disks[static_cast<size_t>(held - 1)]->AbsoluteRect();
    PressOnDisk(scene.host, board, held);
    ASSERT_EQ(board.CurrentInteraction(), Interaction::MouseDrag);
    const Point away = PegPoint(board, row.releaseOn);
    // The disk is pulled off its peg before the other input comes, so finding it at home
    // afterwards shows that it was put back and not merely left there.
    scene.host.Mouse(MouseMessage::Move, kMouseLeftButton, away.x, away.y);

    row.whileHeld(scene);
    EXPECT_EQ(board.CurrentInteraction(), row.after);
    // Where the other input ended the drag, the hand must be empty at once, before any release. No
    // tick has run yet, so a playback just begun has not moved the disk from home either.
    if (row.after != Interaction::MouseDrag) {
      EXPECT_TRUE(board.InHand().Empty());
      EXPECT_EQ(board.Disks[static_cast<size_t>(held - 1)]->AbsoluteRect(), home);
    }
    // The button comes up in all rows, also where the disk has already left the hand; there the
    // release must change nothing.
    DropOnPeg(scene.host, board, row.releaseOn);
    EXPECT_EQ(Position(board), row.landed);
    row.then(scene);
    EXPECT_EQ(Position(board), row.finally);
  }
}

// A player who reaches for a disk while the solver plays is told why nothing comes of it, as the
// keys are; a press beside every disk says nothing.
TEST_F(InputRulesTest, DuringPlaybackAPressOnADiskIsToldWhyNothingComesOfIt) {
  const struct {
    const char* what;
    MouseMessage press;
    int32_t flags;
    bool onDisk;
    bool told;
  } rows[] = {
      {"the left button on the top disk", MouseMessage::LeftDown, kMouseLeftButton, true, true},
      {"the right button on the top disk", MouseMessage::RightDown, kMouseRightButton, true, true},
      {"the left button over an empty peg", MouseMessage::LeftDown, kMouseLeftButton, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    scene_test::Scene scene(*art);
    const ZorvanContainer& board = scene.dlg.Board();
    scene.dlg.ChooseLevel(6);
    scene.dlg.OnAccessibleAction(scene_test::ButtonNode("auto_solve"));
    ASSERT_EQ(board.CurrentInteraction(), ZorvanContainer::Interaction::Playback);
    // Choosing the level and starting playback may be announced too, and the whole list is
    // compared below.
    scene.host.ClearAnnounced();
    // Disk 1, the smallest. No tick has run since playback began, so it still tops the first peg
    // and the peg at index 2 is still empty.
    const DiskControl& top = *board.Disks[0];
    const Point at = row.onDisk ? Point{CentreX(top), CentreY(top)} : PegPoint(board, 2);
    scene.host.Mouse(row.press, row.flags, at.x, at.y);
    const std::vector<std::u16string> told = {spoken::PlaybackWaits()};
    // Comparing the whole list also catches a message said twice or another one beside it.
    EXPECT_EQ(scene.host.Announced(), row.told ? told : std::vector<std::u16string>{});
    EXPECT_EQ(board.CurrentInteraction(), ZorvanContainer::Interaction::Playback);
    EXPECT_TRUE(board.InHand().Empty());
  }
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
    const ATControl& newGame = *scene.dlg.Control("new_game");
    // The first key is spent on showing the focus: Tab and Down do not step past New Game, and
    // Space does not press it.
    Press(scene.host, row.first);
    scene.host.PaintPending();
    EXPECT_EQ(scene.dlg.Focused(), &newGame);
    EXPECT_EQ(scene.dlg.ActiveScreenId(), "menu");
    const Rect r = newGame.AbsoluteRect();
    const int32_t y = (r.top + r.bottom) / 2;
    // The ring lies outside the control. With a left edge at 100, column 98 is black and column 99
    // white, both read at half height.
    EXPECT_EQ(scene.host.ClientPixelAt(r.left - 2, y), Rgb(0, 0, 0)) << "the ring's outer line";
    EXPECT_EQ(scene.host.ClientPixelAt(r.left - 1, y), Rgb(255, 255, 255)) << "its inner line";
    EXPECT_EQ(scene_test::ImageControl(scene.dlg, "new_game").Image,
              scene.dlg.m_pButtonHoverImage.get());
    Press(scene.host, Key::Space);
    EXPECT_EQ(scene.dlg.ActiveScreenId(), "levels");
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
      {"New Game's accessible action",
       [](scene_test::Scene& s) { s.dlg.OnAccessibleAction(scene_test::ButtonNode("new_game")); },
       true},
      {"a click on New Game",
       [](scene_test::Scene& s) { scene_test::ClickOn(s.host, *s.dlg.Control("new_game")); },
       false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    scene_test::Scene scene(*art);
    row.toLevels(scene);
    ASSERT_EQ(scene.dlg.ActiveScreenId(), "levels");
    const ATControl* level3 = scene_test::LevelButton(scene.dlg, 0);
    // A screen reader's focus is on the first level either way.
    EXPECT_EQ(scene.dlg.FocusTarget(), level3);
    // FocusTarget names the control even while no focus is shown; Focused stays null until it is.
    EXPECT_EQ(scene.dlg.Focused(), row.shownAtOnce ? level3 : nullptr);
    // With the focus shown, Space presses the level and the game opens. After the click it only
    // shows the focus, so the screen stays.
    Press(scene.host, Key::Space);
    EXPECT_EQ(scene.dlg.ActiveScreenId(), row.shownAtOnce ? "game" : "levels");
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
    // The host is set up by hand because the screen reader has to be reported before the dialog is
    // built and opened.
    platform::TestWindowHost host;
    host.SetScreenReaderRunning(c.reader);
    CZorvanDlg dlg(&host, ShippedFiles{art->Folder(), "", {}, "", ""});
    host.Open(dlg);
    EXPECT_EQ(dlg.FocusTarget(), dlg.Control("new_game"));
    if (c.altFirst) {
      // Drops what opening the dialog invalidated, so that anything found below comes from Alt.
      host.ClearInvalidated();
      Press(host, Key::Other, platform::kKeyAlt);
      EXPECT_TRUE(host.Invalidated().empty()) << "Alt alone repainted";
    }
    if (c.enter) {
      host.PressEnter();
    } else {
      Press(host, Key::Space);
    }
    EXPECT_EQ(dlg.ActiveScreenId(), c.leavesTheMenu ? "levels" : "menu");
    EXPECT_EQ(host.Ended(), c.ends);
  }
}

TEST_F(InputRulesTest, EnterActsOnTheFocusedControlAndEndsTheGameWithoutOne) {
  scene_test::Scene focused(*art);
  // One Tab only shows the focus on New Game, which Enter then presses.
  Press(focused.host, Key::Tab);
  focused.host.PressEnter();
  EXPECT_EQ(focused.dlg.ActiveScreenId(), "levels");
  EXPECT_FALSE(focused.host.Ended());

  scene_test::Scene unfocused(*art);
  unfocused.host.PressEnter();
  EXPECT_EQ(unfocused.host.DialogResultCode(), platform::kDialogOk);
}

}  // namespace

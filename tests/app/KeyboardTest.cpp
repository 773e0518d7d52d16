// Playing without a mouse on the headless host: key sequences and the screen, focus, lifted disk
// and position they lead to; the focus's look; shortcuts, undo, and what is announced.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "app/SpokenTexts.h"
#include "puzzle/CheckInvariants.h"

namespace {

using platform::Key;
using platform::KeyPress;
using platform::TestWindowHost;
using scene_test::ClickOn;
using scene_test::FixtureArt;
using scene_test::HeldByKeys;
using scene_test::ParseKeys;
using scene_test::Position;
using scene_test::Scene;

// Presses the keys, painting after each as the window would, and checking every position.
void Press(Scene& scene, const std::string& script) {
  for (const KeyPress& key : ParseKeys(script)) {
    scene.host.PressKey(key);
    scene.host.PaintPending();
    if (scene.host.Ended()) return;
    ASSERT_EQ(CheckInvariants(*scene.dlg.Board().State), "") << "after " << script;
  }
}

// The screen with its game's disks, or how the run ended: "menu", "game 3", "quit 0".
std::string ScreenOf(const Scene& scene) {
  if (scene.host.QuitCode()) return "quit " + std::to_string(*scene.host.QuitCode());
  const std::string id = scene_test::ScreenId(scene);
  return id == "game" ? id + " " + std::to_string(scene.dlg.Board().State->DiskCount) : id;
}

std::string FocusOf(const Scene& scene) {
  const CZorvanDlg& d = scene.dlg;
  const ATControl* f = d.Focused();
  if (f == nullptr) return "none";
  if (f == &d.Board()) return "peg " + std::to_string(d.Board().KeyPeg() + 1);
  for (const auto& [name, control] : d.NamedControls()) {
    if (control == f) return name;
  }
  return "?";
}

// Adds nothing of its own; the artwork handed to each KeyScene as *art comes from the base
// fixture.
class KeyboardTest : public scene_test::ExampleArtTest {};

// From the start, these keys reach a game of three disks, the board focused on peg 1.
constexpr char kToLevel3[] = "Tab Space Space";

TEST_F(KeyboardTest, KeySequencesLeadToTheirScreenFocusLiftedDiskAndPosition) {
  const struct {
    const char* name;
    const char* keys;
    const char* screen;
    const char* focus;
    int32_t held;
    const char* position;  // empty: the game the board starts with, not looked at
  } rows[] = {
      // The main menu: reading order, the close button last, round the ends; the arrows along
      // the column only. The first key only shows the focus, on New Game.
      {"no key yet", "", "menu", "none", 0, ""},
      {"first Tab", "Tab", "menu", "new_game", 0, ""},
      {"Tab order", "Tab Tab Tab Tab", "menu", "close", 0, ""},
      {"Tab wraps", "Tab Tab Tab Tab Tab", "menu", "new_game", 0, ""},
      {"first Shift+Tab", "S-Tab", "menu", "new_game", 0, ""},
      {"Shift+Tab back", "S-Tab S-Tab S-Tab", "menu", "quit", 0, ""},
      {"arrow shows first", "Down", "menu", "new_game", 0, ""},
      {"arrows in the column", "Down Down Down Up", "menu", "info", 0, ""},
      {"arrow stops at the end", "Down Down Down Down Down", "menu", "quit", 0, ""},
      {"Left and Right do nothing", "Tab Right Left Down Right", "menu", "info", 0, ""},
      {"Up stops at the top", "Tab Up Up", "menu", "new_game", 0, ""},
      {"first Space only shows", "Space", "menu", "new_game", 0, ""},
      // Space on each kind of button; a screen reached by a key has its focus at once.
      {"Space on New Game", "Tab Space", "levels", "level3", 0, ""},
      {"Space on Quit", "Tab Tab Tab Space", "quit 0", "quit", 0, ""},
      {"Space on close", "Tab S-Tab Space", "quit 0", "close", 0, ""},
      // The level screen: back, the levels down each column, then close.
      {"level Tab order", "Tab Space Tab Tab Tab", "levels", "level6", 0, ""},
      {"level Shift+Tab", "Tab Space S-Tab S-Tab", "levels", "close", 0, ""},
      {"level arrows", "Tab Space Down Down Right Down Left", "levels", "level6", 0, ""},
      {"up to back", "Tab Space Up", "levels", "back", 0, ""},
      {"arrows never reach close", "Tab Space Right Right Up Right", "levels", "level8", 0, ""},
      {"Space on back", "Tab Space Up Space", "menu", "new_game", 0, ""},
      {"Space on a level", "Tab Space Right Space", "game 8", "peg 1", 0, "8 7 6 5 4 3 2 1 | | | "},
      // The game screen: auto-solve, back, the board, close.
      {"game Tab order", "Tab Space Space Tab Tab Tab", "game 3", "back", 0, "3 2 1 | | | "},
      {"Tab past the board", "Tab Space Space Tab", "game 3", "close", 0, "3 2 1 | | | "},
      {"arrows choose pegs", "Tab Space Space Right Right Right Right", "game 3", "peg 3", 0,
       "3 2 1 | | | "},
      {"peg keys", "Tab Space Space 2", "game 3", "peg 2", 0, "3 2 1 | | | "},
      {"Space lifts", "Tab Space Space 1 Space", "game 3", "peg 1", 1, "3 2 1 | | | "},
      {"lifted disk carried", "Tab Space Space 1 Space Right Right", "game 3", "peg 3", 1,
       "3 2 1 | | | "},
      {"Space drops", "Tab Space Space 1 Space 3 Space", "game 3", "peg 3", 0, "3 2 | | 1 | "},
      {"drop where lifted", "Tab Space Space 1 Space Space", "game 3", "peg 1", 0, "3 2 1 | | | "},
      {"empty peg lifts nothing", "Tab Space Space 2 Space", "game 3", "peg 2", 0, "3 2 1 | | | "},
      {"illegal drop returns", "Tab Space Space 1 Space 3 Space 1 Space 3 Space", "game 3", "peg 3",
       0, "3 2 | | 1 | "},
      {"Tab away puts back", "Tab Space Space 1 Space 2 Tab", "game 3", "close", 0, "3 2 1 | | | "},
      {"Space on back in game", "Tab Space Space Tab Tab Tab Space", "menu", "new_game", 0,
       "3 2 1 | | | "},
      // Shortcuts.
      {"Ctrl+N", "Ctrl+N", "levels", "level3", 0, ""},
      {"Ctrl+Q", "Ctrl+Q", "quit 0", "none", 0, ""},
      {"Ctrl+Z undoes", "Tab Space Space 1 Space 3 Space 1 Space 2 Space Ctrl+Z", "game 3", "peg 2",
       0, "3 2 | | 1 | "},
      {"Ctrl+Z to the start",
       "Tab Space Space 1 Space 3 Space 1 Space 2 Space Ctrl+Z Ctrl+Z Ctrl+Z", "game 3", "peg 2", 0,
       "3 2 1 | | | "},
      {"Ctrl+Z is refused while a disk is held", "Tab Space Space 1 Space 3 Space 1 Space Ctrl+Z",
       "game 3", "peg 1", 2, "3 2 | | 1 | "},
      {"Ctrl+Z off the game screen", "Tab Space Space 1 Space 3 Space Ctrl+N Ctrl+Z", "levels",
       "level3", 0, "3 2 | | 1 | "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.name) + ": " + row.keys);
    Scene scene(*art);
    scene.host.PaintWindow();
    Press(scene, row.keys);
    EXPECT_EQ(ScreenOf(scene), row.screen);
    EXPECT_EQ(FocusOf(scene), row.focus);
    EXPECT_EQ(HeldByKeys(scene.dlg.Board()), row.held);
    if (*row.position != '\0') {
      EXPECT_EQ(Position(scene.dlg.Board()), row.position);
    }
  }
}

TEST_F(KeyboardTest, AThreeDiskGameByKeysEndsSolvedAndIsAnnounced) {
  Scene scene(*art);
  scene.host.PaintWindow();
  Press(scene, kToLevel3);
  ASSERT_EQ(ScreenOf(scene), "game 3");
  // The seven moves, by peg keys and by arrows.
  const struct {
    const char* keys;
    const char* position;
  } moves[] = {
      {"1 Space 3 Space", "3 2 | | 1 | "},    {"1 Space 2 Space", "3 | 2 | 1 | "},
      {"3 Space Left Space", "3 | 2 1 | | "}, {"1 Space Right Right Space", "| 2 1 | 3 | "},
      {"2 Space Left Space", "1 | 2 | 3 | "}, {"2 Space Right Space", "1 | | 3 2 | "},
      {"1 Space 3 Space", "| | 3 2 1 | "},
  };
  for (const auto& move : moves) {
    Press(scene, move.keys);
    ASSERT_EQ(Position(scene.dlg.Board()), move.position) << move.keys;
    EXPECT_EQ(HeldByKeys(scene.dlg.Board()), 0) << move.keys;
  }
  EXPECT_TRUE(scene.dlg.Board().IsSolved());
  ASSERT_FALSE(scene.host.Announced().empty());
  EXPECT_EQ(scene.host.Announced().back(), u"Solved in 7 moves; the fewest possible is 7");
}

TEST_F(KeyboardTest, AnIllegalDropIsRefusedAndAnnounced) {
  Scene scene(*art);
  scene.host.PaintWindow();
  Press(scene, std::string(kToLevel3) + " 1 Space 3 Space 1 Space");
  ASSERT_EQ(HeldByKeys(scene.dlg.Board()), 2);
  Press(scene, "Right Right Space");
  EXPECT_EQ(Position(scene.dlg.Board()), "3 2 | | 1 | ");
  EXPECT_EQ(HeldByKeys(scene.dlg.Board()), 0);
  EXPECT_EQ(scene.host.Announced().back(), u"Refused: disk 2 cannot go onto the smaller disk 1");
  // The piece is back in its place, as after a refused drag.
  const DiskControl& piece = *scene.dlg.Board().Disks[1];
  EXPECT_EQ(piece.Left + piece.Right, 2 * scene.dlg.Board().PegBase[0].x);
}

TEST_F(KeyboardTest, DuringPlaybackKeysMoveNothingAndNothingIsLeftToUndo) {
  Scene scene(*art);
  scene.host.PaintWindow();
  // A move of the player's, then the solver started from its button by Space.
  Press(scene, std::string(kToLevel3) + " 1 Space 2 Space Tab Tab Space");
  ASSERT_EQ(FocusOf(scene), "auto_solve");
  ASSERT_EQ(scene.host.Timers().count(CZorvanDlg::kStepTimerId), 1u);
  const std::string before = Position(scene.dlg.Board());
  Press(scene, "1 Space 3 Space Ctrl+Z");
  EXPECT_EQ(Position(scene.dlg.Board()), before);
  EXPECT_EQ(HeldByKeys(scene.dlg.Board()), 0);
  while (scene.host.Timers().count(CZorvanDlg::kStepTimerId) != 0) {
    scene.host.Tick(CZorvanDlg::kStepTimerId);
  }
  EXPECT_EQ(Position(scene.dlg.Board()), "| | 3 2 1 | ");
  // Playback emptied the history: the player's move before it stays.
  Press(scene, "Ctrl+Z");
  EXPECT_EQ(Position(scene.dlg.Board()), "| | 3 2 1 | ");
  Press(scene, "3 Space 1 Space Ctrl+Z");
  EXPECT_EQ(Position(scene.dlg.Board()), "| | 3 2 1 | ");
}

TEST_F(KeyboardTest, ANewGameEmptiesTheHistoryAndAMouseMoveCanBeUndone) {
  Scene scene(*art);
  scene.host.PaintWindow();
  Press(scene, std::string(kToLevel3) + " 1 Space 3 Space Ctrl+N Space");
  ASSERT_EQ(ScreenOf(scene), "game 3");
  Press(scene, "Ctrl+Z");
  EXPECT_EQ(Position(scene.dlg.Board()), "3 2 1 | | | ");
  // A drag by hand is the player's move too.
  const ZorvanContainer& board = scene.dlg.Board();
  const Rect top = board.Disks[0]->AbsoluteRect();
  const int32_t x = (top.left + top.right) / 2;
  const int32_t y = (top.top + top.bottom) / 2;
  const int32_t right = board.AbsoluteRect().left + board.PegBase[2].x;
  scene.host.Mouse(platform::MouseMessage::Move, 0, x, y);
  scene.host.Mouse(platform::MouseMessage::LeftDown, kMouseLeftButton, x, y);
  scene.host.Mouse(platform::MouseMessage::Move, kMouseLeftButton, right, y);
  scene.host.Mouse(platform::MouseMessage::LeftUp, 0, right, y);
  ASSERT_EQ(Position(scene.dlg.Board()), "3 2 | | 1 | ");
  Press(scene, "Ctrl+Z");
  EXPECT_EQ(Position(scene.dlg.Board()), "3 2 1 | | | ");
}

TEST_F(KeyboardTest, TheFocusedButtonLooksHoveredWithARingAndTheLastDeviceDecides) {
  Scene scene(*art);
  scene.host.PaintWindow();
  const CZorvanDlg& d = scene.dlg;
  // Above the centred text.
  const auto face = [&](const ATControl& c) {
    return scene.host.ClientPixelAt(scene_test::CentreX(c), c.AbsoluteRect().top + 8);
  };
  // Above the button: the ring stands outside it.
  const auto ring = [&](const ATControl& c, int32_t above) {
    const Rect r = c.AbsoluteRect();
    return scene.host.ClientPixelAt(scene_test::CentreX(c), r.top - above);
  };
  const ATControl& newGame = *d.Control("new_game");
  const ATControl& quit = *d.Control("quit");
  // No key yet: nothing looks focused.
  EXPECT_EQ(face(newGame), scene_test::kNormalFace);
  const Colour backdrop = ring(newGame, 2);
  const Colour beyond = ring(newGame, 3);
  EXPECT_NE(backdrop, Rgb(0, 0, 0));

  Press(scene, "Tab");
  EXPECT_EQ(face(newGame), scene_test::kHoverFace);
  EXPECT_EQ(ring(newGame, 2), Rgb(0, 0, 0));
  EXPECT_EQ(ring(newGame, 1), Rgb(255, 255, 255));
  EXPECT_EQ(ring(newGame, 3), beyond);

  // The pointer comes over Quit: its look follows the pointer; the ring stays where the focus is.
  scene.host.Mouse(platform::MouseMessage::Move, 0, scene_test::CentreX(quit),
                   scene_test::CentreY(quit));
  scene.host.PaintPending();
  EXPECT_EQ(face(quit), scene_test::kHoverFace);
  EXPECT_EQ(face(newGame), scene_test::kNormalFace);
  EXPECT_EQ(ring(newGame, 2), Rgb(0, 0, 0));

  // A key again: only the focus looks hovered, under the resting pointer too.
  Press(scene, "Tab");
  EXPECT_EQ(face(quit), scene_test::kNormalFace);
  EXPECT_EQ(face(newGame), scene_test::kNormalFace);
  EXPECT_EQ(face(*d.Control("info")), scene_test::kHoverFace);
  EXPECT_EQ(ring(newGame, 2), backdrop);

  // Leaving the screen by key leaves no hover look behind on it; back by key, the focus is on
  // New Game again.
  Press(scene, "S-Tab Space Up Space");
  EXPECT_EQ(ScreenOf(scene), "menu");
  EXPECT_EQ(face(*d.Control("info")), scene_test::kNormalFace);
  EXPECT_EQ(face(newGame), scene_test::kHoverFace);
  EXPECT_EQ(ring(newGame, 2), Rgb(0, 0, 0));
}

TEST_F(KeyboardTest, TheBoardShowsItsMarkerOnlyWhileFocused) {
  Scene scene(*art);
  scene.host.PaintWindow();
  Press(scene, kToLevel3);
  const ZorvanContainer& board = scene.dlg.Board();
  const Rect area = board.AbsoluteRect();
  const auto marker = [&](int32_t peg) {
    return scene.host.ClientPixelAt(area.left + board.PegBase[peg].x,
                                    area.top + board.PegBase[peg].y + 10);
  };
  const Colour bare = marker(1);
  EXPECT_NE(marker(0), bare) << "reached by keys, the board has the focus at once";
  Press(scene, "2");
  EXPECT_NE(marker(1), bare);
  EXPECT_EQ(marker(0), bare);
  Press(scene, "Tab");
  EXPECT_EQ(marker(1), bare);
}

TEST_F(KeyboardTest, ScreensAndTheBoardAreDescribedByNameAndAnnounced) {
  Scene scene(*art);
  scene.host.PaintWindow();
  const auto names = [&] {
    std::vector<std::u16string> all;
    for (const platform::AccessibleNode& node : scene.dlg.DescribeAccessible()) {
      all.push_back(node.name);
      for (const platform::AccessibleNode& child : node.children) all.push_back(child.name);
    }
    return all;
  };
  const auto focused = [&] {
    std::u16string name;
    for (const platform::AccessibleNode& node : scene.dlg.DescribeAccessible()) {
      if (node.focused) name = node.name;
      for (const platform::AccessibleNode& child : node.children) {
        if (child.focused) name = child.name;
      }
    }
    return name;
  };
  // One language, and the reader's focus on New Game before any key shows it.
  EXPECT_EQ(names(), (std::vector<std::u16string>{u"New Game", u"Info", u"Quit", u"Close"}));
  EXPECT_EQ(scene.dlg.AccessibleScreenName(), u"Main menu");
  EXPECT_EQ(focused(), u"New Game");
  Press(scene, "Tab Space");
  EXPECT_EQ(scene.host.Announced().back(), u"Choose a level");
  EXPECT_EQ(names().size(), 12u);
  EXPECT_EQ(names()[0], u"Back to the main menu");
  EXPECT_EQ(names()[1], u"Level 3");
  EXPECT_EQ(focused(), u"Level 3");
  Press(scene, "Space");
  EXPECT_EQ(scene.host.Announced().back(), u"Game of 3 disks");
  EXPECT_EQ(focused(), u"Peg 1: 3 disks, 1 on top");
  Press(scene, "1 Space 3 Space");
  EXPECT_EQ(names(), (std::vector<std::u16string>{u"Auto-solve", u"Back to the main menu", u"Board",
                                                  u"Peg 1: 2 disks, 2 on top", u"Peg 2: empty",
                                                  u"Peg 3: 1 disk, 1 on top", u"Close"}));
  EXPECT_EQ(focused(), u"Peg 3: 1 disk, 1 on top");
  // The action of a peg lifts from it and drops on it; of a button, clicks it.
  const std::vector<platform::AccessibleNode> nodes = scene.dlg.DescribeAccessible();
  scene.dlg.OnAccessibleAction(nodes[2].children[0].id);
  EXPECT_EQ(scene.host.Announced().back(), u"Holding disk 2 from peg 1");
  scene.dlg.OnAccessibleAction(nodes[2].children[1].id);
  EXPECT_EQ(scene.host.Announced().back(), u"Disk 2 to peg 2");
  EXPECT_EQ(Position(scene.dlg.Board()), "3 | 2 | 1 | ");
  scene.dlg.OnAccessibleAction(nodes[1].id);
  EXPECT_EQ(ScreenOf(scene), "menu");
  EXPECT_EQ(scene.host.Announced().back(), u"Main menu");
  EXPECT_EQ(FocusOf(scene), "new_game") << "an action moves on as a key does";
}

TEST_F(KeyboardTest, EveryMoveUndoAndRefusalIsSaid) {
  const struct {
    const char* keys;  // after kToLevel3
    const char16_t* said;
  } rows[] = {
      {"1 Space", u"Holding disk 1 from peg 1"},
      {"1 Space 3 Space", u"Disk 1 to peg 3"},
      {"1 Space Space", u"Disk 1 back on peg 1"},
      {"2 Space", u"Peg 2 has no disk to lift"},
      {"1 Space 3 Space 1 Space 3 Space", u"Refused: disk 2 cannot go onto the smaller disk 1"},
      {"1 Space 3 Space Ctrl+Z", u"Undone: disk 1 from peg 3 back to peg 1"},
      {"Ctrl+Z", u"Nothing to undo"},
      {"1 Space Ctrl+Z", u"Put the held disk down first"},
      {"Tab Tab Space", u"Auto-solve plays 7 moves; keys wait until it ends"},
      {"Tab Tab Space 2 Space", u"Auto-solve is playing; keys wait until it ends"},
      {"Tab Tab Space Ctrl+Z", u"Auto-solve is playing; keys wait until it ends"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.keys);
    Scene scene(*art);
    scene.host.PaintWindow();
    Press(scene, std::string(kToLevel3) + " " + row.keys);
    ASSERT_FALSE(scene.host.Announced().empty());
    EXPECT_EQ(scene.host.Announced().back(), row.said);
  }
}

TEST_F(KeyboardTest, PlaybackSaysItsEndAndTheSolvedCount) {
  Scene scene(*art);
  scene.host.PaintWindow();
  // Two moves of the player's first, one of them taken back: the count is the position's.
  Press(scene, std::string(kToLevel3) + " 1 Space 2 Space 1 Space 3 Space Ctrl+Z Tab Tab Space");
  const auto planned = static_cast<int32_t>(scene.dlg.Board().MoveQueue.size());
  // The last move is said as it solves; the end is said on the tick that leaves playback, and
  // not before it: until then a key is told that auto-solve plays, and that is true.
  std::vector<std::pair<std::u16string, BoardPlay::Interaction>> heard;
  while (scene.host.Timers().count(CZorvanDlg::kStepTimerId) != 0) {
    const size_t before = scene.host.Announced().size();
    scene.host.Tick(CZorvanDlg::kStepTimerId);
    for (size_t i = before; i < scene.host.Announced().size(); ++i) {
      heard.emplace_back(scene.host.Announced()[i], scene.dlg.Board().CurrentInteraction());
    }
  }
  using Interaction = BoardPlay::Interaction;
  const decltype(heard) expected{{spoken::Solved(1 + planned, 7), Interaction::Playback},
                                 {u"Auto-solve has ended", Interaction::Idle}};
  EXPECT_EQ(heard, expected);
}

}  // namespace

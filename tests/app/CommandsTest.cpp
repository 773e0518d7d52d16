// The buttons at work through real mouse messages: navigation, levels, hover looks, the solver's
// playback on the step timer, the help page, and the ways a click ends the run.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "app/SpokenTexts.h"
#include "platform/ModuleDirectory.h"
#include "puzzle/CheckInvariants.h"

namespace {

using platform::MouseMessage;
using platform::TestWindowHost;
using scene_test::ClickOn;
using scene_test::FixtureArt;
using scene_test::Position;
using scene_test::Scene;

constexpr int kTimer = CZorvanDlg::kStepTimerId;
// Timer id to interval, compared with the host's whole set of timers: a second timer or a changed
// interval fails the check as much as a missing one.
const std::map<int, int> kStepTimerRunning{{kTimer, 50}};

// Ended is no screen of the dialog but the state after its run is over, so one table column can
// hold every outcome of a click.
enum class Screen { Menu, Levels, Game, Ended };

// As scene_test::ScreenId names it.
const char* Name(Screen s) {
  switch (s) {
    case Screen::Menu:
      return "menu";
    case Screen::Levels:
      return "levels";
    case Screen::Game:
      return "game";
    case Screen::Ended:
      return "ended";
  }
  return "?";
}

// From the menu, New Game, then level button i: a game of i + 3 disks.
void StartLevel(Scene& scene, size_t i) {
  // Works only from the menu, where New Game can be clicked; the level buttons come with the
  // screen that this first click opens.
  ClickOn(scene.host, *scene.dlg.Control("new_game"));
  ClickOn(scene.host, *scene_test::LevelButton(scene.dlg, i));
}

// The tests build each Scene from the shared art, so a fresh dialog and host cost no new artwork.
class CommandsTest : public scene_test::ExampleArtTest {};

TEST_F(CommandsTest, NavigationFollowsTheButtonsAndEveryScreenCanEndTheRun) {
  enum class Button { NewGame, Info, Quit, Close, Level8, Back, AutoSolve };
  // Looks the button up in the dialog it is given. Each row below builds its own Scene, so the
  // table can name a button but not hold a pointer to it.
  const auto control = [](CZorvanDlg& d, Button b) -> ATControl* {
    switch (b) {
      case Button::NewGame:
        return d.Control("new_game");
      case Button::Info:
        return d.Control("info");
      case Button::Quit:
        return d.Control("quit");
      case Button::Close:
        return d.Control("close");
      case Button::Level8:
        // Level button i starts i + 3 disks, so the one for 8 disks has index 5.
        return scene_test::LevelButton(d, 5);
      case Button::Back:
        return d.Control("back");
      case Button::AutoSolve:
        return d.Control("auto_solve");
    }
    return nullptr;
  };
  const struct {
    Screen from;
    const char* button;
    Button which;
    Screen next;
  } rows[] = {
      {Screen::Menu, "New Game", Button::NewGame, Screen::Levels},
      {Screen::Menu, "Info", Button::Info, Screen::Menu},
      {Screen::Menu, "Quit", Button::Quit, Screen::Ended},
      {Screen::Menu, "close", Button::Close, Screen::Ended},
      {Screen::Levels, "level 8", Button::Level8, Screen::Game},
      {Screen::Levels, "back", Button::Back, Screen::Menu},
      {Screen::Levels, "close", Button::Close, Screen::Ended},
      {Screen::Game, "auto-solve", Button::AutoSolve, Screen::Game},
      {Screen::Game, "back", Button::Back, Screen::Menu},
      {Screen::Game, "close", Button::Close, Screen::Ended},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(Name(row.from)) + ", " + row.button);
    Scene scene(*art);
    if (row.from == Screen::Levels) ClickOn(scene.host, *scene.dlg.Control("new_game"));
    if (row.from == Screen::Game) StartLevel(scene, 2);
    // Asserted, because a click made from the wrong screen would say nothing about this row.
    ASSERT_EQ(scene_test::ScreenId(scene), Name(row.from));

    // Getting to the starting screen has recorded repaints of its own; cleared, the list holds
    // only those of the click under test.
    scene.host.ClearInvalidated();
    ClickOn(scene.host, *control(scene.dlg, row.which));
    EXPECT_EQ(scene_test::ScreenId(scene), Name(row.next));
    // The buttons end the run with quit code 0 and leave no dialog result, whereas Enter, Escape
    // and closing the window leave a result.
    if (row.next == Screen::Ended) {
      EXPECT_EQ(scene.host.QuitCode(), 0);
      EXPECT_FALSE(scene.host.DialogResultCode().has_value());
    } else if (row.next != row.from) {
      // A screen switch repaints the whole client area.
      EXPECT_EQ(scene.host.Invalidated().back(), scene.host.ClientRect());
    }
  }
}

TEST_F(CommandsTest, LevelButtonIStartsIPlusThreeDisks) {
  // Button 0 gives 3 disks and button 5 gives 8. The board's children are its disks and nothing
  // else, so their number has to agree with the state's DiskCount.
  for (size_t i = 0; i < scene_test::kLevelButtons; ++i) {
    Scene scene(*art);
    StartLevel(scene, i);
    const ZorvanContainer& board = scene.dlg.Board();
    EXPECT_EQ(board.State->DiskCount, static_cast<int32_t>(i) + 3) << "level button " << i;
    EXPECT_EQ(board.Children().size(), i + 3) << "level button " << i;
    EXPECT_EQ(scene_test::ScreenId(scene), "game") << "level button " << i;
  }
}

TEST_F(CommandsTest, HoverAndNormalLooksSwapTheFaceAndRepaintJustTheButton) {
  Scene scene(*art);
  CZorvanDlg& d = scene.dlg;
  TestWindowHost& host = scene.host;
  // Every button that wears the face, on every screen it stands on.
  struct Row {
    std::string control;
    uint32_t screen;
  };
  std::vector<Row> rows;
  for (const SceneButton& button : SceneButtons()) {
    // screens is a set of bits, one for each screen, so a button gets one row for every screen it
    // stands on: the back button, on the levels and the game, gives two.
    for (uint32_t screen : {kOnMenu, kOnLevels, kOnGame}) {
      if (button.face && (button.screens & screen) != 0) rows.push_back({button.name, screen});
    }
  }
  // Without this an empty table would let the test pass with nothing checked.
  ASSERT_FALSE(rows.empty());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.control + " on screen " + std::to_string(row.screen));
    // The screens are switched by direct calls, not clicks, so the pointer does not light other
    // buttons on the way. All rows share one dialog.
    if (row.screen == kOnMenu) d.BackToMenu();
    if (row.screen == kOnLevels) d.NewGame();
    if (row.screen == kOnGame) d.ChooseLevel(3);
    ATImageControl* const button = &scene_test::ImageControl(d, row.control);
    // A move clear of the buttons puts out a hover look left by the row before, which a screen
    // change alone would not do. The full paint and the clearing then make every later rectangle
    // the work of one move.
    host.Mouse(MouseMessage::Move, 0, 1, 200);
    host.PaintWindow();
    host.ClearInvalidated();
    const Rect rect = button->AbsoluteRect();
    // A corner of the face, clear of the centred text.
    const int32_t px = rect.left + 2;
    const int32_t py = rect.top + 2;

    // One pixel inside the top-left corner is already on the button. The repaint must cover the
    // button's rectangle and no more, and PaintPending paints just what was asked for.
    host.Mouse(MouseMessage::Move, 0, rect.left + 1, rect.top + 1);
    EXPECT_EQ(button->Image, d.m_pButtonHoverImage.get());
    EXPECT_EQ(host.Invalidated(), std::vector<Rect>{rect});
    host.PaintPending();
    EXPECT_EQ(host.ClientPixelAt(px, py), scene_test::kHoverFace);

    // Moving within the button changes nothing.
    host.ClearInvalidated();
    host.Mouse(MouseMessage::Move, 0, rect.right - 2, rect.bottom - 2);
    EXPECT_TRUE(host.Invalidated().empty());

    // rect.right is the first column outside, one step past the edge while still level with the
    // button.
    host.Mouse(MouseMessage::Move, 0, rect.right, rect.bottom - 2);
    EXPECT_EQ(button->Image, d.m_pButtonNormalImage.get());
    EXPECT_EQ(host.Invalidated(), std::vector<Rect>{rect});
    host.PaintPending();
    EXPECT_EQ(host.ClientPixelAt(px, py), scene_test::kNormalFace);
  }
}

TEST_F(CommandsTest, AButtonThatSwitchedTheScreenKeepsItsHoverLookUntilItsScreenSeesAMove) {
  Scene scene(*art);
  CZorvanDlg& d = scene.dlg;
  TestWindowHost& host = scene.host;
  ATImageControl& newGame = scene_test::ImageControl(d, "new_game");
  ATImageControl& back = scene_test::ImageControl(d, "back");
  // The looks are told apart by which shared picture a button points to, so comparing pointers is
  // enough and needs no paint.
  const ATImage* hover = d.m_pButtonHoverImage.get();
  const ATImage* normal = d.m_pButtonNormalImage.get();

  // The click switches the screen under the pointer. New Game is then off the showing screen and
  // gets no further moves, so nothing tells it that the pointer has left.
  ClickOn(host, newGame);
  EXPECT_EQ(newGame.Image, hover);
  host.Mouse(MouseMessage::Move, 0, 5, 250);  // on the level screen only
  EXPECT_EQ(newGame.Image, hover);

  ClickOn(host, back);
  ASSERT_EQ(scene_test::ScreenId(scene), "menu");
  EXPECT_EQ(back.Image, hover);
  host.PaintWindow();
  EXPECT_EQ(host.ClientPixelAt(newGame.Left + 2, newGame.Top + 2), scene_test::kHoverFace)
      << "the menu comes back with New Game still lit";
  // The menu shows again, so this move reaches New Game and puts it out; Back stands on other
  // screens and stays lit.
  host.Mouse(MouseMessage::Move, 0, 5, 250);
  EXPECT_EQ(newGame.Image, normal);
  EXPECT_EQ(back.Image, hover) << "not on the menu, so it saw no move";

  // The back button comes back lit on the next screen that holds it.
  ClickOn(host, newGame);
  host.PaintWindow();
  EXPECT_EQ(host.ClientPixelAt(back.Left + 2, back.Top + 2), scene_test::kHoverFace);
  // The click starts with a move to the level button while the level screen still shows. That move
  // is what clears Back, before the game screen opens.
  ClickOn(host, *scene_test::LevelButton(d, 0));
  EXPECT_EQ(back.Image, normal) << "the level screen's first move left it";
}

TEST_F(CommandsTest, AutoSolvePlaysEveryMoveOnePerTickAndStopsAtTheFirstEmptyTick) {
  // These are games of 3, 6 and 12 disks, whose shortest solutions take 7, 63 and 4095 moves.
  for (size_t level : {0u, 3u, 9u}) {
    const int32_t n = static_cast<int32_t>(level) + 3;
    SCOPED_TRACE(std::to_string(n) + " disks");
    Scene scene(*art);
    TestWindowHost& host = scene.host;
    const ZorvanContainer& board = scene.dlg.Board();
    StartLevel(scene, level);
    ClickOn(host, *scene.dlg.Control("auto_solve"));
    ASSERT_EQ(host.Timers(), kStepTimerRunning);

    // Every tick plays a move and repaints the board until the position is solved; how many
    // moves that takes is the solver's to check.
    for (int tick = 1; Position(board) != scene_test::Solved(n); ++tick) {
      // Ends a playback that never arrives. The longest game here needs at least 4095 ticks, so
      // the limit leaves room above that.
      ASSERT_LT(tick, 5000) << "playback never solved the position";
      // Taken before each tick so that a tick that plays nothing fails at once, not only at the
      // limit.
      const std::string before = Position(board);
      host.ClearInvalidated();
      host.Tick(kTimer);
      ASSERT_NE(Position(board), before) << "tick " << tick << " played nothing";
      // CheckInvariants answers with text, empty when the state keeps its rules, so a failure
      // prints what it found.
      ASSERT_EQ(CheckInvariants(*board.State), "") << "after tick " << tick;
      ASSERT_EQ(host.Invalidated(), std::vector<Rect>{board.AbsoluteRect()}) << "tick " << tick;
      // The timer still runs after the tick that solves the position; only the next one, finding
      // the queue empty, stops it.
      ASSERT_EQ(host.Timers(), kStepTimerRunning) << "tick " << tick;
    }
    EXPECT_EQ(Position(board), scene_test::Solved(n));
    // The pieces stand where the position says, not where they stood before.
    EXPECT_EQ(board.Disks[0]->CenterX, board.PegBase[2].x);

    // This is that extra tick: it removes the timer, asks for no repaint and leaves the position
    // alone.
    host.ClearInvalidated();
    host.Tick(kTimer);
    EXPECT_TRUE(host.Timers().empty());
    EXPECT_TRUE(host.Invalidated().empty());
    EXPECT_EQ(Position(board), scene_test::Solved(n));
  }
}

TEST_F(CommandsTest, ASecondClickReplansFromTheReachedPositionWithOneTimer) {
  Scene scene(*art);
  TestWindowHost& host = scene.host;
  const ZorvanContainer& board = scene.dlg.Board();
  StartLevel(scene, 2);  // 5 disks
  ClickOn(host, *scene.dlg.Control("auto_solve"));
  // Nine moves in, the playback is still under way, since 5 disks take at least 31.
  for (int i = 0; i < 9; ++i) host.Tick(kTimer);
  const std::string reached = Position(board);

  // Solving a copy gives the plan expected from the reached position without touching the game's
  // own state.
  PuzzleState replanned = *board.State;
  PegMoveQueue expected;
  replanned.Solve(expected);
  ClickOn(host, *scene.dlg.Control("auto_solve"));
  EXPECT_EQ(host.Timers(), kStepTimerRunning);
  EXPECT_EQ(Position(board), reached) << "planning leaves the position as it was";
  EXPECT_TRUE(board.MoveQueue == expected);

  size_t ticks = 0;
  // The bound keeps a timer that never stops from hanging the test; the count below then fails.
  while (!host.Timers().empty() && ticks < 100) {
    host.Tick(kTimer);
    ++ticks;
  }
  // One tick for each planned move and one more that finds the queue empty: a plan of 22 moves
  // takes 23 ticks. A second timer or moves left over from the first plan would change the count.
  EXPECT_EQ(ticks, expected.size() + 1);
  EXPECT_EQ(Position(board), scene_test::Solved(5));
}

TEST_F(CommandsTest, BackToTheMenuEndsThePlaybackAndNothingOfItIsSaidLater) {
  Scene scene(*art);
  TestWindowHost& host = scene.host;
  const ZorvanContainer& board = scene.dlg.Board();
  StartLevel(scene, 1);  // 4 disks, 15 moves
  ClickOn(host, *scene.dlg.Control("auto_solve"));
  // Three of the 15 moves are played, so 12 are still waiting when Back is clicked.
  for (int i = 0; i < 3; ++i) host.Tick(kTimer);

  // Cleared before the click, so the check below covers all that is said from leaving the game to
  // the late tick: the menu screen and nothing more.
  host.ClearAnnounced();
  ClickOn(host, *scene.dlg.Control("back"));
  ASSERT_EQ(scene_test::ScreenId(scene), "menu");
  EXPECT_TRUE(host.Timers().empty());
  EXPECT_FALSE(board.AutoSolving);
  // A tick already on its way finds nothing to play.
  const std::string left = Position(board);
  // Sent although no timer is left, as a tick queued before the timer was removed would be.
  host.Tick(kTimer);
  EXPECT_EQ(Position(board), left);
  EXPECT_EQ(host.Announced(), std::vector<std::u16string>{spoken::MenuScreen()});

  ClickOn(host, *scene.dlg.Control("new_game"));
  ClickOn(host, *scene_test::LevelButton(scene.dlg, 0));
  // Each peg lists its disks from the bottom up and closes with a bar, so this is a fresh game of
  // 3 disks on the left peg with none of the old moves applied.
  EXPECT_EQ(Position(board), "3 2 1 | | | ");
  EXPECT_TRUE(host.Timers().empty());
}

TEST(ShippedFilesTest, FolderGivesTheImageFolderAndAnEncodedHelpAddress) {
  // The image folder is a file path and keeps its characters, while the help address is
  // percent-encoded as UTF-8 bytes: a space becomes %20, % becomes %25 and # becomes %23. The #
  // before en stays as it is, since it separates the part from the page. A drive letter has no
  // leading slash, so its address needs a third one after file:, which a path such as /usr already
  // brings along.
  const struct {
    std::string folder;
    std::string imageFolder;
    std::string help;
  } cases[] = {
#ifdef _WIN32
      {"C:/Games/Zorvan/", "C:/Games/Zorvan/image/", "file:///C:/Games/Zorvan/help/index.html#en"},
      {"C:/Users/a b/游戏/", "C:/Users/a b/游戏/image/",
       "file:///C:/Users/a%20b/%E6%B8%B8%E6%88%8F/help/index.html#en"},
      {"D:/100%#x/", "D:/100%#x/image/", "file:///D:/100%25%23x/help/index.html#en"},
#else
      {"/usr/lib/zorvan/", "/usr/lib/zorvan/image/", "file:///usr/lib/zorvan/help/index.html#en"},
      {"/home/a b/游戏/", "/home/a b/游戏/image/",
       "file:///home/a%20b/%E6%B8%B8%E6%88%8F/help/index.html#en"},
      {"/opt/100%#x/", "/opt/100%#x/image/", "file:///opt/100%25%23x/help/index.html#en"},
#endif
      // A folder that gives the page no address leaves the help without one, part and all.
      {"games/zorvan/", "games/zorvan/image/", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const ShippedFiles files = ShippedFilesIn(c.folder);
    EXPECT_EQ(files.ImageFolder, c.imageFolder) << "folder '" << c.folder << "'";
    EXPECT_EQ(files.HelpAddress, c.help) << "folder '" << c.folder << "'";
    // The page's path needs only a folder: games/zorvan/ has no address but still gives
    // games/zorvan/help/index.html.
    EXPECT_EQ(files.HelpPage, c.folder.empty() ? "" : c.folder + "help/index.html");
  }
}

TEST(ShippedFilesTest, OneWindowIconAndTheAboutIconBesideTheExecutable) {
  const ShippedFiles files = ShippedFilesIn("/home/a b/游戏/");
  // Icons are opened as files, so the space and the other characters stay unencoded here, unlike
  // in the help address. The window and the About box share one picture.
  EXPECT_EQ(files.IconFiles, std::vector<std::string>{"/home/a b/游戏/icons/zorvan-48.png"});
  EXPECT_EQ(files.AboutIcon, "/home/a b/游戏/icons/zorvan-48.png");
  // With no folder known, no icon names are built at all, rather than names relative to wherever
  // the program was started.
  const ShippedFiles unknown = ShippedFilesIn("");
  EXPECT_TRUE(unknown.IconFiles.empty());
  EXPECT_TRUE(unknown.AboutIcon.empty());
}

}  // namespace

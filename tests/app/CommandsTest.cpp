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
const std::map<int, int> kStepTimerRunning{{kTimer, 50}};
constexpr char kHelp[] = "file:///usr/lib/zorvan/help/index.html";

enum class Screen { Menu, Levels, Game, Ended };

const char* Name(Screen s) {
  switch (s) {
    case Screen::Menu:
      return "menu";
    case Screen::Levels:
      return "level select";
    case Screen::Game:
      return "game";
    case Screen::Ended:
      return "ended";
  }
  return "?";
}

Screen Active(const Scene& scene) {
  const CZorvanDlg& d = scene.dlg;
  if (scene.host.Ended()) return Screen::Ended;
  if (d.m_pActiveScreen == d.m_pMenuScreen.get()) return Screen::Menu;
  if (d.m_pActiveScreen == d.m_pLevelScreen.get()) return Screen::Levels;
  return Screen::Game;
}

// From the menu, New Game, then level button i: a game of i + 3 disks.
void StartLevel(Scene& scene, size_t i) {
  ClickOn(scene.host, *scene.dlg.m_pNewGameButton);
  ClickOn(scene.host, *scene.dlg.m_pLevelButtons[i]);
}

std::string SolvedPosition(int32_t n) {
  std::string text = "| | ";
  for (int32_t disk = n; disk >= 1; --disk) text += std::to_string(disk) + " ";
  return text + "| ";
}

class CommandsTest : public scene_test::ExampleArtTest {};

TEST_F(CommandsTest, NavigationFollowsTheButtonsAndEveryScreenCanEndTheRun) {
  enum class Button { NewGame, Info, Quit, Close, Level8, Back, AutoSolve };
  const auto control = [](CZorvanDlg& d, Button b) -> ATControl* {
    switch (b) {
      case Button::NewGame:
        return d.m_pNewGameButton.get();
      case Button::Info:
        return d.m_pInfoButton.get();
      case Button::Quit:
        return d.m_pQuitButton.get();
      case Button::Close:
        return d.m_pCloseButton.get();
      case Button::Level8:
        return d.m_pLevelButtons[5].get();
      case Button::Back:
        return d.m_pBackButton.get();
      case Button::AutoSolve:
        return d.m_pAutoSolveButton.get();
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
    if (row.from == Screen::Levels) ClickOn(scene.host, *scene.dlg.m_pNewGameButton);
    if (row.from == Screen::Game) StartLevel(scene, 2);
    ASSERT_STREQ(Name(Active(scene)), Name(row.from));

    scene.host.ClearInvalidated();
    ClickOn(scene.host, *control(scene.dlg, row.which));
    EXPECT_STREQ(Name(Active(scene)), Name(row.next));
    if (row.next == Screen::Ended) {
      EXPECT_EQ(scene.host.QuitCode(), 0);
      EXPECT_FALSE(scene.host.DialogResultCode().has_value());
    } else if (row.next != row.from) {
      // A screen switch repaints the whole client area.
      EXPECT_EQ(scene.host.Invalidated().back(), scene.host.ClientRect());
    }
  }
}

TEST_F(CommandsTest, LevelButtonIStartsIPlusThreeDisksAndAnyOtherSenderThree) {
  for (size_t i = 0; i < scene_test::kLevelButtons; ++i) {
    Scene scene(*art);
    StartLevel(scene, i);
    const ZorvanContainer& board = *scene.dlg.m_pBoard;
    EXPECT_EQ(board.State->DiskCount, static_cast<int32_t>(i) + 3) << "level button " << i;
    EXPECT_EQ(board.Children().size(), i + 3) << "level button " << i;
    EXPECT_STREQ(Name(Active(scene)), "game") << "level button " << i;
  }

  Scene scene(*art);
  CZorvanDlg& d = scene.dlg;
  ATMouseEventArgs args;
  const struct {
    const char* what;
    ATObject* sender;
  } others[] = {{"back button", d.m_pBackButton.get()},
                {"New Game button", d.m_pNewGameButton.get()},
                {"no sender", nullptr}};
  for (const auto& other : others) {
    d.m_pBoard->StartGame(9);
    d.OnLevelChosen(other.sender, &args);
    EXPECT_EQ(d.m_pBoard->State->DiskCount, 3) << other.what;
    EXPECT_STREQ(Name(Active(scene)), "game") << other.what;
  }
}

TEST_F(CommandsTest, HoverAndNormalLooksSwapTheFaceAndRepaintJustTheButton) {
  Scene scene(*art);
  CZorvanDlg& d = scene.dlg;
  TestWindowHost& host = scene.host;
  struct Row {
    std::string name;
    ATImageControl* button;
    ATControlContainer* screen;
  };
  std::vector<Row> rows{
      {"New Game", d.m_pNewGameButton.get(), d.m_pMenuScreen.get()},
      {"Info", d.m_pInfoButton.get(), d.m_pMenuScreen.get()},
      {"Quit", d.m_pQuitButton.get(), d.m_pMenuScreen.get()},
      {"back on the level screen", d.m_pBackButton.get(), d.m_pLevelScreen.get()},
      {"back on the game screen", d.m_pBackButton.get(), d.m_pGameScreen.get()},
  };
  for (size_t i = 0; i < d.m_pLevelButtons.size(); ++i) {
    rows.push_back(
        {"level button " + std::to_string(i), d.m_pLevelButtons[i].get(), d.m_pLevelScreen.get()});
  }
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    d.m_pActiveScreen = row.screen;
    host.Mouse(MouseMessage::Move, 0, 1, 200);
    host.PaintWindow();
    host.ClearInvalidated();
    const Rect rect = row.button->AbsoluteRect();
    // A corner of the face, clear of the centred text.
    const int32_t px = rect.left + 2;
    const int32_t py = rect.top + 2;

    host.Mouse(MouseMessage::Move, 0, rect.left + 1, rect.top + 1);
    EXPECT_EQ(row.button->Image, d.m_pButtonHoverImage.get());
    EXPECT_EQ(host.Invalidated(), std::vector<Rect>{rect});
    host.PaintPending();
    EXPECT_EQ(host.ClientPixelAt(px, py), scene_test::kHoverFace);

    // Moving within the button changes nothing.
    host.ClearInvalidated();
    host.Mouse(MouseMessage::Move, 0, rect.right - 2, rect.bottom - 2);
    EXPECT_TRUE(host.Invalidated().empty());

    host.Mouse(MouseMessage::Move, 0, rect.right, rect.bottom - 2);
    EXPECT_EQ(row.button->Image, d.m_pButtonNormalImage.get());
    EXPECT_EQ(host.Invalidated(), std::vector<Rect>{rect});
    host.PaintPending();
    EXPECT_EQ(host.ClientPixelAt(px, py), scene_test::kNormalFace);
  }
}

TEST_F(CommandsTest, AButtonThatSwitchedTheScreenKeepsItsHoverLookUntilItsScreenSeesAMove) {
  Scene scene(*art);
  CZorvanDlg& d = scene.dlg;
  TestWindowHost& host = scene.host;
  ATImageControl& newGame = *d.m_pNewGameButton;
  ATImageControl& back = *d.m_pBackButton;
  const ATImage* hover = d.m_pButtonHoverImage.get();
  const ATImage* normal = d.m_pButtonNormalImage.get();

  ClickOn(host, newGame);
  EXPECT_EQ(newGame.Image, hover);
  host.Mouse(MouseMessage::Move, 0, 5, 250);  // on the level screen only
  EXPECT_EQ(newGame.Image, hover);

  ClickOn(host, back);
  ASSERT_STREQ(Name(Active(scene)), "menu");
  EXPECT_EQ(back.Image, hover);
  host.PaintWindow();
  EXPECT_EQ(host.ClientPixelAt(newGame.Left + 2, newGame.Top + 2), scene_test::kHoverFace)
      << "the menu comes back with New Game still lit";
  host.Mouse(MouseMessage::Move, 0, 5, 250);
  EXPECT_EQ(newGame.Image, normal);
  EXPECT_EQ(back.Image, hover) << "not on the menu, so it saw no move";

  // The back button comes back lit on the next screen that holds it.
  ClickOn(host, newGame);
  host.PaintWindow();
  EXPECT_EQ(host.ClientPixelAt(back.Left + 2, back.Top + 2), scene_test::kHoverFace);
  ClickOn(host, *d.m_pLevelButtons[0]);
  EXPECT_EQ(back.Image, normal) << "the level screen's first move left it";
}

TEST_F(CommandsTest, AutoSolvePlaysEveryMoveOnePerTickAndStopsAtTheFirstEmptyTick) {
  for (size_t level : {0u, 3u, 9u}) {
    const int32_t n = static_cast<int32_t>(level) + 3;
    SCOPED_TRACE(std::to_string(n) + " disks");
    Scene scene(*art);
    TestWindowHost& host = scene.host;
    ZorvanContainer& board = *scene.dlg.m_pBoard;
    StartLevel(scene, level);
    ClickOn(host, *scene.dlg.m_pAutoSolveButton);
    ASSERT_EQ(host.Timers(), kStepTimerRunning);

    const int64_t moves = (int64_t{1} << n) - 1;
    for (int64_t tick = 1; tick <= moves; ++tick) {
      const std::string before = Position(board);
      host.ClearInvalidated();
      host.Tick(kTimer);
      ASSERT_NE(Position(board), before) << "tick " << tick << " played nothing";
      ASSERT_EQ(CheckInvariants(*board.State), "") << "after tick " << tick;
      ASSERT_EQ(host.Invalidated(), std::vector<Rect>{board.AbsoluteRect()}) << "tick " << tick;
      ASSERT_EQ(host.Timers(), kStepTimerRunning) << "tick " << tick;
    }
    EXPECT_EQ(Position(board), SolvedPosition(n));
    // The pieces stand where the position says, not where they stood before.
    EXPECT_EQ(board.Disks[0]->CenterX, board.PegBase[2].x);

    host.ClearInvalidated();
    host.Tick(kTimer);
    EXPECT_TRUE(host.Timers().empty());
    EXPECT_TRUE(host.Invalidated().empty());
    EXPECT_EQ(Position(board), SolvedPosition(n));
  }
}

TEST_F(CommandsTest, ASecondClickReplansFromTheReachedPositionWithOneTimer) {
  Scene scene(*art);
  TestWindowHost& host = scene.host;
  ZorvanContainer& board = *scene.dlg.m_pBoard;
  StartLevel(scene, 2);  // 5 disks
  ClickOn(host, *scene.dlg.m_pAutoSolveButton);
  for (int i = 0; i < 9; ++i) host.Tick(kTimer);
  const std::string reached = Position(board);

  PuzzleState replanned = *board.State;
  PegMoveQueue expected;
  replanned.Solve(expected);
  ClickOn(host, *scene.dlg.m_pAutoSolveButton);
  EXPECT_EQ(host.Timers(), kStepTimerRunning);
  EXPECT_EQ(Position(board), reached) << "planning leaves the position as it was";
  EXPECT_TRUE(board.MoveQueue == expected);

  size_t ticks = 0;
  while (!host.Timers().empty() && ticks < 100) {
    host.Tick(kTimer);
    ++ticks;
  }
  EXPECT_EQ(ticks, expected.size() + 1);
  EXPECT_EQ(Position(board), SolvedPosition(5));
}

TEST_F(CommandsTest, BackToTheMenuEndsThePlaybackAndNothingOfItIsSaidLater) {
  Scene scene(*art);
  TestWindowHost& host = scene.host;
  ZorvanContainer& board = *scene.dlg.m_pBoard;
  StartLevel(scene, 1);  // 4 disks, 15 moves
  ClickOn(host, *scene.dlg.m_pAutoSolveButton);
  for (int i = 0; i < 3; ++i) host.Tick(kTimer);

  host.ClearAnnounced();
  ClickOn(host, *scene.dlg.m_pBackButton);
  ASSERT_STREQ(Name(Active(scene)), "menu");
  EXPECT_TRUE(host.Timers().empty());
  EXPECT_FALSE(board.AutoSolving);
  // A tick already on its way finds nothing to play.
  const std::string left = Position(board);
  host.Tick(kTimer);
  EXPECT_EQ(Position(board), left);
  EXPECT_EQ(host.Announced(), std::vector<std::u16string>{spoken::MenuScreen()});

  ClickOn(host, *scene.dlg.m_pNewGameButton);
  ClickOn(host, *scene.dlg.m_pLevelButtons[0]);
  EXPECT_EQ(Position(board), "3 2 1 | | | ");
  EXPECT_TRUE(host.Timers().empty());
}

TEST_F(CommandsTest, InfoOpensTheHelpPageOnceAndLeavesTheMenuActive) {
  Scene scene(*art, kHelp);
  ClickOn(scene.host, *scene.dlg.m_pInfoButton);
  EXPECT_EQ(scene.host.OpenedAddresses(), std::vector<std::string>{kHelp});
  EXPECT_STREQ(Name(Active(scene)), "menu");
  EXPECT_FALSE(scene.host.Ended());

  // Without a known address there is nothing to open, and nothing else happens.
  Scene unknown(*art, "");
  ClickOn(unknown.host, *unknown.dlg.m_pInfoButton);
  EXPECT_TRUE(unknown.host.OpenedAddresses().empty());
  EXPECT_STREQ(Name(Active(unknown)), "menu");
}

TEST(CommandsHelpAddressTest, TheHelpPageBesideTheExecutableByAbsoluteAddress) {
  TestWindowHost host;
  const std::string folder = platform::GetModuleDirectory();
  CZorvanDlg dlg(&host, ShippedFilesIn(folder));
  host.Open(dlg);
  ATMouseEventArgs args;
  dlg.OnInfo(dlg.m_pInfoButton.get(), &args);
  ASSERT_FALSE(folder.empty());
  ASSERT_EQ(folder.front(), '/');
  // The test's own folder has only characters an address carries as they are; without a
  // catalogue the page opens at its English part.
  EXPECT_EQ(host.OpenedAddresses(),
            std::vector<std::string>{"file://" + folder + "help/index.html#en"});
}

TEST(ShippedFilesTest, FolderGivesTheImageFolderAndAnEncodedHelpAddress) {
  const struct {
    std::string folder;
    std::string imageFolder;
    std::string help;
  } cases[] = {
      {"/usr/lib/zorvan/", "/usr/lib/zorvan/image/", "file:///usr/lib/zorvan/help/index.html#en"},
      {"/home/a b/游戏/", "/home/a b/游戏/image/",
       "file:///home/a%20b/%E6%B8%B8%E6%88%8F/help/index.html#en"},
      {"/opt/100%#x/", "/opt/100%#x/image/", "file:///opt/100%25%23x/help/index.html#en"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const ShippedFiles files = ShippedFilesIn(c.folder);
    EXPECT_EQ(files.ImageFolder, c.imageFolder) << "folder '" << c.folder << "'";
    EXPECT_EQ(files.HelpAddress, c.help) << "folder '" << c.folder << "'";
    EXPECT_EQ(files.HelpPage, c.folder.empty() ? "" : c.folder + "help/index.html");
  }
}

TEST(ShippedFilesTest, OneWindowIconAndTheAboutIconBesideTheExecutable) {
  const ShippedFiles files = ShippedFilesIn("/home/a b/游戏/");
  EXPECT_EQ(files.IconFiles, std::vector<std::string>{"/home/a b/游戏/icons/zorvan-48.png"});
  EXPECT_EQ(files.AboutIcon, "/home/a b/游戏/icons/zorvan-48.png");
  const ShippedFiles unknown = ShippedFilesIn("");
  EXPECT_TRUE(unknown.IconFiles.empty());
  EXPECT_TRUE(unknown.AboutIcon.empty());
}

}  // namespace

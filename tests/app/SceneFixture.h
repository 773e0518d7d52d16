// The scene tests' one vocabulary: a dialog built on the headless host from fixture artwork of
// chosen sizes, its controls by name, the mouse gestures, positions, the disk in hand, the
// screen shown, a probe of what a screen passes on, and keys by name.
#pragma once

#include <gtest/gtest.h>
#ifndef _WIN32
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/AccessibleScene.h"
#include "app/CZorvanDlg.h"
#include "app/SceneButtons.h"
#include "app/ShippedFiles.h"
#include "app/Shortcuts.h"
#include "platform/DrawingContext.h"
#include "platform/test/TestWindowHost.h"
#include "res/GameFacts.h"
#include "tests/puzzle/Position.h"
#include "tests/support/TempFolder.h"
#ifdef _WIN32
#include "tests/app/SolidPicture.h"
#else
extern char** environ;
#endif

// Rectangles print as (left, top, right, bottom) in failure messages.
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace scene_test {

constexpr size_t kLevelButtons = CZorvanDlg::kLevelCount;

// Solid faces, so a pixel tells which picture a control shows.
constexpr Colour kNormalFace = Rgb(40, 160, 40);
constexpr Colour kHoverFace = Rgb(240, 200, 40);
constexpr Colour kGameBackground = Rgb(20, 40, 120);

struct Size {
  int32_t width;
  int32_t height;
};

// The sizes that decide the layout; the backgrounds are stretched and their size does not count.
struct ArtSizes {
  Size close;
  Size button;
  Size autoSolve;
};

// The sizes of the worked layout example.
constexpr ArtSizes kExampleArt{{24, 24}, {200, 60}, {96, 32}};

#ifndef _WIN32
// Runs a program without a shell; true when it exits with status 0.
inline bool Run(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

// Writes one solid picture; GIF and JPEG go through ImageMagick from a PNG, or on Windows,
// where ImageMagick is the build machine's, through the system's encoders.
inline void WritePicture(const std::string& folder, const std::string& name, Size size,
                         Colour colour) {
  platform::DrawingContext picture(size.width, size.height);
  picture.FillRect(Rect{0, 0, size.width, size.height}, colour);
  const std::string extension = name.substr(name.rfind('.'));
  if (extension == ".png") {
    ASSERT_TRUE(picture.WritePng(folder + name)) << name;
    return;
  }
#ifdef _WIN32
  ASSERT_TRUE(WriteSolidPicture(folder + name, size.width, size.height, colour)) << name;
#else
  const std::string png = folder + name + ".png";
  ASSERT_TRUE(picture.WritePng(png)) << name;
  ASSERT_TRUE(Run({ZORVAN_CONVERT, png, folder + name})) << "converting " << name;
  std::filesystem::remove(png);
#endif
}

// The seven pictures of the image folder, in the formats the game's own artwork has.
class FixtureArt {
 public:
  explicit FixtureArt(const ArtSizes& sizes) {
    const std::string folder = Folder();
    WritePicture(folder, facts::kCloseImage, sizes.close, Rgb(200, 30, 30));
    WritePicture(folder, facts::kButtonNormalImage, sizes.button, kNormalFace);
    WritePicture(folder, facts::kButtonHoverImage, sizes.button, kHoverFace);
    WritePicture(folder, facts::kBarImage, {16, 8}, Rgb(90, 90, 160));
    WritePicture(folder, facts::kGameBackgroundImage, {16, 8}, kGameBackground);
    WritePicture(folder, facts::kAutoSolveImage, sizes.autoSolve, Rgb(250, 250, 250));
    WritePicture(folder, facts::kMenuBackgroundImage, {16, 8}, Rgb(60, 60, 60));
  }

  // Ends in '/'.
  std::string Folder() const { return folder_.Path().string() + "/"; }

 private:
  test_support::TempFolder folder_;
};

// The dialog on a headless window of the given client size, opened as a real host opens it.
struct Scene {
  Scene(int32_t clientWidth, int32_t clientHeight, ShippedFiles files)
      : dlg(&host, std::move(files)) {
    host.SetClientSize(clientWidth, clientHeight);
    host.Open(dlg);
  }
  // The game's own client size; the help page's address and its path, either may be empty.
  explicit Scene(const FixtureArt& art, std::string helpAddress = "", std::string helpPage = "")
      : Scene(facts::kClientWidth, facts::kClientHeight,
              ShippedFiles{art.Folder(), std::move(helpAddress), {}, "", std::move(helpPage)}) {}

  platform::TestWindowHost host;
  CZorvanDlg dlg;
};

// One set of the worked example's pictures for every test of a suite: pictures take a while to
// write.
class ExampleArtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { art = std::make_unique<FixtureArt>(kExampleArt); }
  static void TearDownTestSuite() { art.reset(); }

  static inline std::unique_ptr<FixtureArt> art;
};

// Level button i, from 0: the one that starts a game of i + kFewestDisks disks.
inline ATControl* LevelButton(const CZorvanDlg& dlg, size_t i) {
  return dlg.Control("level" + std::to_string(static_cast<int32_t>(i) + CZorvanDlg::kFewestDisks));
}

// The accessible id of a button by its name.
inline int ButtonNode(std::string_view name) { return AccessibleScene::IdOf(*FindButton(name)); }

// A named control that shows a picture: a button, the bar, a background.
inline ATImageControl& ImageControl(const CZorvanDlg& dlg, std::string_view name) {
  return static_cast<ATImageControl&>(*dlg.Control(name));
}

// The board to set a position on, which no player could reach in a test's few steps.
inline ZorvanContainer& BoardToSet(CZorvanDlg& dlg) { return *dlg.m_pBoard; }

inline int32_t CentreX(const ATControl& c) { return (c.Left + c.Right) / 2 + c.OriginX; }
inline int32_t CentreY(const ATControl& c) { return (c.Top + c.Bottom) / 2 + c.OriginY; }
// The middle of a peg's column at the height of the board's middle.
inline Point PegPoint(const ZorvanContainer& board, int32_t peg) {
  const Rect r = board.AbsoluteRect();
  return Point{r.left + board.PegBase[static_cast<size_t>(peg)].x, (r.top + r.bottom) / 2};
}

// The middle of a disk's piece, by the disk's size.
inline Point DiskPoint(const ZorvanContainer& board, int32_t size) {
  const DiskControl& disk = *board.Disks[static_cast<size_t>(size - 1)];
  return Point{CentreX(disk), CentreY(disk)};
}

// The pointer comes over a point, then a left click there.
inline void ClickAt(platform::TestWindowHost& host, Point at) {
  host.Mouse(platform::MouseMessage::Move, 0, at.x, at.y);
  host.Mouse(platform::MouseMessage::LeftDown, kMouseLeftButton, at.x, at.y);
  host.Mouse(platform::MouseMessage::LeftUp, 0, at.x, at.y);
}

// The same over the middle of a control.
inline void ClickOn(platform::TestWindowHost& host, const ATControl& c) {
  ClickAt(host, Point{CentreX(c), CentreY(c)});
}

// A left press on a disk, where the pointer already is.
inline void PressOnDisk(platform::TestWindowHost& host, const ZorvanContainer& board,
                        int32_t size) {
  const Point at = DiskPoint(board, size);
  host.Mouse(platform::MouseMessage::LeftDown, kMouseLeftButton, at.x, at.y);
}

// The held left button carried over a peg's column and released there.
inline void DropOnPeg(platform::TestWindowHost& host, const ZorvanContainer& board, int32_t peg) {
  const Point at = PegPoint(board, peg);
  host.Mouse(platform::MouseMessage::Move, kMouseLeftButton, at.x, at.y);
  host.Mouse(platform::MouseMessage::LeftUp, 0, at.x, at.y);
}

// A left drag from a point to another, released there.
inline void Drag(platform::TestWindowHost& host, Point from, Point to) {
  host.Mouse(platform::MouseMessage::Move, 0, from.x, from.y);
  host.Mouse(platform::MouseMessage::LeftDown, kMouseLeftButton, from.x, from.y);
  host.Mouse(platform::MouseMessage::Move, kMouseLeftButton, to.x, to.y);
  host.Mouse(platform::MouseMessage::LeftUp, 0, to.x, to.y);
}

// The pegs bottom to top, "|" after each: "3 2 | | 1 | ".
inline std::string PositionText(const ::Position& position) {
  std::string text;
  for (const auto& peg : position) {
    for (int32_t disk : peg) text += std::to_string(disk) + " ";
    text += "| ";
  }
  return text;
}
// The board's position so; a disk in hand still counts on its peg.
inline std::string Position(const ZorvanContainer& board) {
  return PositionText(PositionOf(*board.State));
}
// Every disk of n on the right peg.
inline std::string Solved(int32_t n) { return PositionText(SolvedPosition(n)); }

// The size of the disk the keys hold; 0 for none.
inline int32_t HeldByKeys(const ZorvanContainer& board) {
  return board.InHand().ByKeys() ? board.InHand().Size : 0;
}

// What the window shows by its screen's id, or "ended" once the run is over.
inline std::string ScreenId(const Scene& scene) {
  return scene.host.Ended() ? "ended" : std::string(scene.dlg.ActiveScreenId());
}

// Records every mouse call a screen passes on to it, whether or not the pointer is over it:
// "down 1", or with points "down flags 1 at 50,60".
class ProbeControl : public ATControl {
 public:
  explicit ProbeControl(const Rect& rect, bool withPoints = false)
      : ATControl(rect), withPoints_(withPoints) {}
  void OnMouseDown(ATMouseEventArgs* args) override { Record("down", args); }
  void OnMouseMove(ATMouseEventArgs* args) override { Record("move", args); }
  void OnMouseUp(ATMouseEventArgs* args) override { Record("up", args); }

  std::vector<std::string> calls;

 private:
  void Record(const char* what, const ATMouseEventArgs* args) {
    std::string call =
        std::string(what) + (withPoints_ ? " flags " : " ") + std::to_string(args->Flags);
    if (withPoints_) call += " at " + std::to_string(args->X) + "," + std::to_string(args->Y);
    calls.push_back(std::move(call));
  }

  bool withPoints_;
};

// The keys a test script names, space separated: "Tab S-Tab Space Left Right Up Down 1 2 3", and
// every shortcut by the name the help page gives it, "Ctrl+Z".
inline std::vector<platform::KeyPress> ParseKeys(const std::string& script) {
  using platform::Key;
  static const std::vector<std::pair<std::string, Key>> names{
      {"Tab", Key::Tab},     {"Space", Key::Space}, {"Left", Key::Left},
      {"Right", Key::Right}, {"Up", Key::Up},       {"Down", Key::Down},
      {"1", Key::Digit1},    {"2", Key::Digit2},    {"3", Key::Digit3}};
  std::vector<platform::KeyPress> keys;
  std::istringstream words(script);
  std::string word;
  while (words >> word) {
    platform::KeyPress press;
    for (const Shortcut& shortcut : kShortcuts) {
      if (word == shortcut.name) press = shortcut.press;
    }
    if (word.rfind("S-", 0) == 0) {
      press.modifiers = platform::kKeyShift;
      word = word.substr(2);
    }
    for (const auto& [name, key] : names) {
      if (name == word) press.key = key;
    }
    EXPECT_NE(press.key, Key::Other) << "unknown key " << word;
    keys.push_back(press);
  }
  return keys;
}

}  // namespace scene_test

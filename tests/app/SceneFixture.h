// A dialog built on the headless host from fixture artwork of chosen sizes, and the mouse
// gestures the scene tests use.
#pragma once

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/CZorvanDlg.h"
#include "app/ShippedFiles.h"
#include "platform/DrawingContext.h"
#include "platform/test/TestWindowHost.h"
#include "res/GameFacts.h"
#include "tests/support/TempFolder.h"

extern char** environ;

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

// Writes one solid picture; GIF and JPEG go through ImageMagick from a PNG.
inline void WritePicture(const std::string& folder, const std::string& name, Size size,
                         Colour colour) {
  platform::DrawingContext picture(size.width, size.height);
  picture.FillRect(Rect{0, 0, size.width, size.height}, colour);
  const std::string extension = name.substr(name.rfind('.'));
  if (extension == ".png") {
    ASSERT_TRUE(picture.WritePng(folder + name)) << name;
    return;
  }
  const std::string png = folder + name + ".png";
  ASSERT_TRUE(picture.WritePng(png)) << name;
  ASSERT_TRUE(Run({ZORVAN_CONVERT, png, folder + name})) << "converting " << name;
  std::filesystem::remove(png);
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
  // The game's own client size.
  explicit Scene(const FixtureArt& art, std::string helpAddress = "")
      : Scene(facts::kClientWidth, facts::kClientHeight,
              ShippedFiles{art.Folder(), std::move(helpAddress), {}, "", ""}) {}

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

inline int32_t CentreX(const ATControl& c) { return (c.Left + c.Right) / 2 + c.OriginX; }
inline int32_t CentreY(const ATControl& c) { return (c.Top + c.Bottom) / 2 + c.OriginY; }

// The pointer comes over the control, then a left click on it.
inline void ClickOn(platform::TestWindowHost& host, const ATControl& c) {
  const int32_t x = CentreX(c);
  const int32_t y = CentreY(c);
  host.Mouse(platform::MouseMessage::Move, 0, x, y);
  host.Mouse(platform::MouseMessage::LeftDown, kMouseLeftButton, x, y);
  host.Mouse(platform::MouseMessage::LeftUp, 0, x, y);
}

// The pegs bottom to top, "|" after each: "3 2 | | 1 | ".
inline std::string Position(const ZorvanContainer& board) {
  std::string text;
  for (const auto& peg : board.State->Pegs) {
    for (int32_t disk : peg) {
      if (disk != 0) text += std::to_string(disk) + " ";
    }
    text += "| ";
  }
  return text;
}

}  // namespace scene_test

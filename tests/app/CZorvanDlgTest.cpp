// The main dialog on the headless host: hit test, mouse forwarding and capture, painting, frame
// and shape, timer ticks, and the ways a run ends.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "app/CZorvanApp.h"
#include "app/CZorvanDlg.h"
#include "board/Palette.h"
#include "platform/Bitmap.h"
#include "platform/ModuleDirectory.h"
#include "platform/test/TestWindowHost.h"
#include "scene/ATEventArgs.h"

namespace {

using platform::HitTestResult;
using platform::MouseMessage;
using platform::TestWindowHost;
using scene_test::ProbeControl;

// Both are Colour values, the type PixelAt and ClientPixelAt are compared with, so a painted pixel
// is checked for exact equality.
constexpr Colour kOutline = ToColour(facts::kOutlineBlack);
constexpr Colour kTan = ToColour(facts::kTitleTan);

// Attached to a control's Painted event by address, so the counter has to stay alive for as long
// as that control may still paint.
class PaintCounter {
 public:
  void OnPainted(ATObject*, ATPaintEventArgs*) { ++count; }
  int count = 0;
};

class CZorvanDlgTest : public ::testing::Test {
 protected:
  // Opening alone already invalidates the client once and paints nothing, so a test that needs
  // pixels calls PaintWindow first.
  void SetUp() override { host.Open(dlg); }

  // The probe joins the menu screen, the one showing after Open. It covers only 10 by 10 pixels,
  // yet the tests expect it to record mouse messages at 50,60 and even at -1,12: the screen passes
  // them on wherever they fall.
  ProbeControl& AddProbe() {
    auto probe = std::make_unique<ProbeControl>(Rect{0, 0, 10, 10}, true);
    // Taken before the move below, which leaves probe null; from then on the menu screen owns the
    // control and the returned reference borrows it.
    ProbeControl* raw = probe.get();
    dlg.m_pMenuScreen->AddChild(std::move(probe));
    return *raw;
  }

  // Has to stand before dlg, whose initialiser takes its address. Members are destroyed in reverse
  // order, so the dialog also goes before its host.
  TestWindowHost host;
  // The game's own artwork, so the close button has its size.
  CZorvanDlg dlg{&host, ShippedFiles{ZORVAN_RES_DIR "/image/", "", {}, "", ""}};
};

// EXPECT_EQ on two const char* compares addresses. That works here because equal results leave
// through the same return statement, and a mismatch prints the words instead of enum numbers.
const char* Name(HitTestResult result) {
  switch (result) {
    case HitTestResult::Client:
      return "client";
    case HitTestResult::Caption:
      return "caption";
    case HitTestResult::Default:
      return "default";
  }
  return "?";
}

TEST_F(CZorvanDlgTest, HitTestKeepsTheCloseButtonAndAnswersCaptionForTheTopRows) {
  // Read from the live control, so the cases around the button follow its size and place instead
  // of repeating them.
  const Rect close = dlg.Control("close")->AbsoluteRect();
  struct Case {
    const char* where;
    int32_t x;
    int32_t y;
    HitTestResult expected;
  };
  // The strip is rows 0 to 29: y = 29 answers Caption and y = 30 Default. Rect's right and bottom
  // lie just outside, so close.right and close.bottom are already caption again while close.left
  // and close.top still belong to the button.
  const Case cases[] = {
      {"last caption row", 100, 29, HitTestResult::Caption},
      {"first row below the strip", 100, 30, HitTestResult::Default},
      {"frame row above the client", 100, -1, HitTestResult::Caption},
      {"left frame column beside the strip", -1, 10, HitTestResult::Caption},
      {"bottom of the client", 100, 298, HitTestResult::Default},
      {"inside the close button", close.left + 5, close.top + 5, HitTestResult::Client},
      {"close button's top-left pixel", close.left, close.top, HitTestResult::Client},
      {"just right of the close button", close.right, close.top + 5, HitTestResult::Caption},
      {"just below the close button", close.left + 5, close.bottom, HitTestResult::Caption},
  };
  for (const Case& c : cases) {
    // HitTest takes screen coordinates, hence the conversion of each client point.
    EXPECT_EQ(Name(host.HitTest(host.ClientToScreen(c.x, c.y))), Name(c.expected))
        << c.where << " (" << c.x << ", " << c.y << ")";
  }
}

TEST_F(CZorvanDlgTest, NonClientMovesReachTheSceneWithoutFlagsInClientCoordinates) {
  ProbeControl& probe = AddProbe();
  // Negative coordinates are the frame above and left of the client. Row 29 lies inside the client
  // but answers Caption in the hit test, so its moves arrive as non-client ones too.
  host.NcMouseMove(host.ClientToScreen(40, -1));
  host.NcMouseMove(host.ClientToScreen(-1, 12));
  host.NcMouseMove(host.ClientToScreen(200, 29));
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"move flags 0 at 40,-1", "move flags 0 at -1,12",
                                                   "move flags 0 at 200,29"}));
}

TEST_F(CZorvanDlgTest, LeftButtonCapturesUntilItsReleaseAndTheRightButtonNever) {
  ProbeControl& probe = AddProbe();
  struct Step {
    MouseMessage message;
    int32_t flags;
    bool capturedAfter;
    const char* reachesScene;
  };
  // The steps run in order on one window, since the capture of one step carries into the next. The
  // flags must reach the scene unchanged: 0x1 | 0x4 arrives as 5.
  const Step steps[] = {
      {MouseMessage::Move, 0, false, "move flags 0 at 50,60"},
      {MouseMessage::RightDown, 0x2, false, "down flags 2 at 50,60"},
      {MouseMessage::RightUp, 0, false, "up flags 0 at 50,60"},
      {MouseMessage::LeftDown, 0x1 | 0x4, true, "down flags 5 at 50,60"},
      {MouseMessage::Move, 0x1, true, "move flags 1 at 50,60"},
      // The right button comes and goes while the left one holds the capture.
      {MouseMessage::RightDown, 0x3, true, "down flags 3 at 50,60"},
      {MouseMessage::RightUp, 0x1, true, "up flags 1 at 50,60"},
      {MouseMessage::LeftUp, 0x8, false, "up flags 8 at 50,60"},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    host.Mouse(s.message, s.flags, 50, 60);
    EXPECT_EQ(host.Captured(), s.capturedAfter) << "after step " << i;
    // Exactly one call per message, none dropped or doubled; asserted because back() below needs
    // an entry.
    ASSERT_EQ(probe.calls.size(), i + 1) << "step " << i;
    EXPECT_EQ(probe.calls.back(), s.reachesScene) << "step " << i;
  }
}

TEST_F(CZorvanDlgTest, FirstPaintShowsFrameAndTitleStripAndShapeIsRounded) {
  host.PaintWindow();
  const Rect outer = host.WindowRect();
  ASSERT_EQ(outer, (Rect{0, 0, 488, 302}));
  struct Case {
    const char* what;
    int32_t x;
    int32_t y;
    Colour expected;
  };
  // The client of 485 by 299 starts at 1,1 in the window. It fills columns 1 to 485 and rows 1 to
  // 299, which puts the frame at column 486 and row 300 and leaves column 487 and row 301
  // unpainted.
  const Case cases[] = {
      {"frame, top edge", 100, 0, kOutline},
      {"frame, left edge", 0, 150, kOutline},
      {"frame, right edge", 486, 150, kOutline},
      {"frame, bottom edge", 100, 300, kOutline},
      {"outside the outline, right", 487, 150, TestWindowHost::kUnpainted},
      {"outside the outline, bottom", 100, 301, TestWindowHost::kUnpainted},
      {"outside the rounded corner", 0, 0, TestWindowHost::kUnpainted},
      {"title strip, clear of the text", 1 + 400, 1 + 2, kTan},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host.PixelAt(c.x, c.y), c.expected) << c.what << " (" << c.x << ", " << c.y << ")";
  }
  // Asserted, as the next line dereferences the optional.
  ASSERT_TRUE(host.Shape().has_value());
  EXPECT_TRUE(*host.Shape() == (platform::WindowShape{outer, 7, 5}));

  // The PNG shows the same window: frame and client put together at their places.
  const std::string path = ::testing::TempDir() + "zorvan_window.png";
  ASSERT_TRUE(host.WritePng(path));
  const platform::Bitmap shot = platform::Bitmap::FromFile(path);
  // The size has to match before the loop below computes addresses into the pixel data from the
  // same coordinates.
  ASSERT_EQ(shot.Width(), outer.Width());
  ASSERT_EQ(shot.Height(), outer.Height());
  for (const Case& c : cases) {
    // A row starts Pitch() bytes after the one before and a pixel takes four bytes, blue first, so
    // red is p[2]. The casts keep the offsets in pointer-sized arithmetic.
    const uint8_t* p = shot.Pixels() + static_cast<ptrdiff_t>(c.y) * shot.Pitch() +
                       static_cast<ptrdiff_t>(c.x) * 4;
    EXPECT_EQ(Rgb(p[2], p[1], p[0]), c.expected) << "in the PNG: " << c.what;
  }
}

TEST_F(CZorvanDlgTest, EverySizeMessageReshapesAndInvalidatesTheClient) {
  const Rect client{0, 0, 485, 299};
  EXPECT_EQ(host.Invalidated(), std::vector<Rect>{client});
  // Drops the rectangle recorded by opening, so the next check sees only what Resize caused.
  host.ClearInvalidated();
  host.Resize();
  EXPECT_EQ(host.Invalidated(), std::vector<Rect>{client});
  EXPECT_TRUE(host.Shape().has_value());
}

TEST_F(CZorvanDlgTest, PaintRefreshesOnlyControlsUnderTheClipAndShowsTheBackBuffer) {
  PaintCounter counter;
  AttachHandler(dlg.Control("title_bar")->Painted, &counter, &PaintCounter::OnPainted);
  host.PaintWindow();
  ASSERT_EQ(counter.count, 1);

  // A change nobody asked to repaint stays unseen until a paint meets the strip.
  dlg.Control("title_bar")->BackColor = Rgb(0, 200, 0);
  struct Case {
    Rect clip;
    int paintsOfTheStrip;
    Colour pixelAt400x2;
  };
  // The order matters: the strip must still show its old colour for the first two clips, and the
  // third paints it green for good. A clip of row 30 alone just misses the strip, while 380 to 420
  // by 0 to 10 takes in the tested pixel 400,2.
  const Case cases[] = {
      {{0, 100, 485, 299}, 0, kTan},
      {{0, 30, 485, 31}, 0, kTan},
      {{380, 0, 420, 10}, 1, Rgb(0, 200, 0)},
  };
  for (const Case& c : cases) {
    const int before = counter.count;
    host.Paint(c.clip);
    EXPECT_EQ(counter.count - before, c.paintsOfTheStrip)
        << "clip (" << c.clip.left << ", " << c.clip.top << ", " << c.clip.right << ", "
        << c.clip.bottom << ")";
    EXPECT_EQ(host.ClientPixelAt(400, 2), c.pixelAt400x2) << "clip top " << c.clip.top;
  }
}

TEST_F(CZorvanDlgTest, ATickWithNothingToPlayStopsTheStepTimer) {
  // Started by hand, because no game is running and nothing has been queued to play. The tick that
  // finds the queue empty must remove the timer itself.
  host.SetTimer(CZorvanDlg::kStepTimerId, 50);
  host.Tick(CZorvanDlg::kStepTimerId);
  EXPECT_EQ(host.Timers().count(CZorvanDlg::kStepTimerId), 0u);
}

TEST(CZorvanDlgEndTest, WaysToEndTheRun) {
  struct Case {
    const char* how;
    void (*act)(TestWindowHost&);
    int result;
  };
  // A run ends only once, so each case opens a window of its own. These four ways give a dialog
  // result, unlike the Quit and close buttons, which end with a quit code.
  const Case cases[] = {
      {"Enter", [](TestWindowHost& h) { h.PressEnter(); }, platform::kDialogOk},
      {"Escape", [](TestWindowHost& h) { h.PressEscape(); }, platform::kDialogCancel},
      {"closing the window", [](TestWindowHost& h) { h.Close(); }, platform::kDialogCancel},
      {"Close in the system menu",
       [](TestWindowHost& h) { h.SysCommand(platform::kSysCommandClose); },
       platform::kDialogCancel},
  };
  for (const Case& c : cases) {
    TestWindowHost window;
    CZorvanDlg dialog(&window, ShippedFiles{});
    window.Open(dialog);
    c.act(window);
    EXPECT_EQ(window.DialogResultCode(), c.result) << c.how;
  }
}

TEST_F(CZorvanDlgTest, MinimizeFromTheSystemMenuLeavesTheRunGoing) {
  host.SysCommand(platform::kSysCommandMinimize);
  EXPECT_TRUE(host.Minimized());
  EXPECT_FALSE(host.Ended());
}

TEST(CZorvanAppTest, InitInstanceRunsTheDialogAndReturnsFalse) {
  TestWindowHost host;
  Colour strip = 0;
  // InitInstance returns only when the dialog is over, so the session runs inside it. The pixel is
  // copied out through strip while the window is open, and Escape then lets the call return.
  host.SetSession([&strip](TestWindowHost& h) {
    h.PaintWindow();
    strip = h.ClientPixelAt(400, 2);
    h.PressEscape();
  });
  CZorvanApp app(&host, ShippedFilesIn(platform::GetModuleDirectory()));
  // False is the expected result of a normal run here, not a sign of failure.
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(strip, kTan);
  EXPECT_EQ(host.DialogResultCode(), platform::kDialogCancel);
  // The window's one icon file, beside the executable.
  ASSERT_EQ(host.Icons().size(), 1U);
  EXPECT_NE(host.Icons().front().find("/icons/zorvan-48.png"), std::string::npos);
}

}  // namespace

// Every client pixel of the window as it stands.
std::vector<Colour> ClientPixels(const TestWindowHost& host) {
  // Reads what the window shows without painting anything, row by row, so two results can be
  // compared element by element. At 485 by 299 that is 145,015 values.
  std::vector<Colour> pixels;
  for (int32_t y = 0; y < facts::kClientHeight; ++y) {
    for (int32_t x = 0; x < facts::kClientWidth; ++x) pixels.push_back(host.ClientPixelAt(x, y));
  }
  return pixels;
}

TEST_F(CZorvanDlgTest, ADragRepaintedOnlyWhereItChangesShowsWhatAWholeRepaintShows) {
  host.PaintWindow();
  // Level button 3 starts 6 disks; Disks[0] below is the smallest, on top of the stack.
  dlg.OnLevelChosen(scene_test::LevelButton(dlg, 3), nullptr);
  host.PaintPending();
  const Rect top = dlg.Board().Disks[0]->AbsoluteRect();
  int32_t x = (top.left + top.right) / 2;
  int32_t y = (top.top + top.bottom) / 2;
  host.Mouse(MouseMessage::Move, 0, x, y);
  host.Mouse(MouseMessage::LeftDown, kMouseLeftButton, x, y);
  host.PaintPending();
  // Up out of the stack, then across both other pegs, one repaint per step as a window makes.
  for (int step = 0; step < 24; ++step) {
    // Six steps of 13 lift the disk 78 pixels, then eighteen steps of 17 carry it 306 to the
    // right.
    if (step < 6) {
      y -= 13;
    } else {
      x += 17;
    }
    host.Mouse(MouseMessage::Move, kMouseLeftButton, x, y);
    host.PaintPending();
    // Compares after steps 5, 11, 17 and 23 only, so several partial repaints pile up before each
    // check.
    if (step % 6 != 5) continue;
    const std::vector<Colour> stepwise = ClientPixels(host);
    // The stepwise pixels are copied first, since this repaints over them. It also gives the next
    // six steps a fully painted window to start from.
    host.PaintWindow();
    // Compared inside EXPECT_TRUE, so a failure names the step instead of listing pixels.
    EXPECT_TRUE(stepwise == ClientPixels(host)) << "after step " << step;
  }
}

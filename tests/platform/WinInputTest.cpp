// Mouse messages as pointer input: which button and which way, the point from the window's corner
// in logical pixels at whole and fractional scales, and the key state as it was before the
// message's own button.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>

#include "platform/MouseFlags.h"
#include "platform/win/WinInput.h"

namespace {

using platform::PointerButton;
using platform::RawPointer;
using platform::WindowPlacement;
using Kind = RawPointer::Kind;

// A window at (268, 233) on the screen with its client one logical pixel in.
WindowPlacement At(int scale) {
  return WindowPlacement{POINT{268, 233}, POINT{scale, scale}, POINT{1, 1}, scale * 96};
}

LPARAM PointParam(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

// The same window at a scale of Windows' dots per inch: the client stands one logical pixel in,
// the device pixels it rounds to from the client's corner.
WindowPlacement AtDpi(int dpi) {
  const LONG inset = dpi >= 192 ? 2 : 1;
  return WindowPlacement{POINT{268, 233}, POINT{inset, inset}, POINT{1, 1}, dpi};
}

TEST(WinInput, MouseMessagesBecomePointerEvents) {
  const struct {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    int scale;
    int32_t ncKeyState;
    Kind kind;
    PointerButton button;
    Point window;
    int32_t keyState;
  } cases[] = {
      {"client move with the left button", WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, PointParam(10, 20),
       1, 0, Kind::Motion, PointerButton::Left, Point{11, 21}, kMouseLeftButton | kMouseShift},
      {"left press: not held before", WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, PointParam(0, 0), 1,
       0, Kind::Press, PointerButton::Left, Point{1, 1}, kMouseControl},
      {"left release: held before", WM_LBUTTONUP, 0, PointParam(484, 298), 1, 0, Kind::Release,
       PointerButton::Left, Point{485, 299}, kMouseLeftButton},
      {"right press during a left drag", WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, PointParam(5, 5),
       1, 0, Kind::Press, PointerButton::Right, Point{6, 6}, kMouseLeftButton},
      {"right release", WM_RBUTTONUP, 0, PointParam(5, 5), 1, 0, Kind::Release,
       PointerButton::Right, Point{6, 6}, kMouseRightButton},
      {"middle press", WM_MBUTTONDOWN, MK_MBUTTON, PointParam(5, 5), 1, 0, Kind::Press,
       PointerButton::Middle, Point{6, 6}, 0},
      {"captured move left of the window", WM_MOUSEMOVE, MK_LBUTTON, PointParam(-30, 400), 1, 0,
       Kind::Motion, PointerButton::Left, Point{-29, 401}, kMouseLeftButton},
      {"a double click's press is a press", WM_LBUTTONDBLCLK, MK_LBUTTON, PointParam(3, 4), 1, 0,
       Kind::Press, PointerButton::Left, Point{4, 5}, 0},
      // Non-client messages carry the screen point and a hit-test code where the key state was.
      {"move over the title strip", WM_NCMOUSEMOVE, HTCAPTION, PointParam(300, 240), 1, kMouseShift,
       Kind::Motion, PointerButton::Left, Point{32, 7}, kMouseShift},
      {"press on the frame row", WM_NCLBUTTONDOWN, HTCAPTION, PointParam(300, 233), 1,
       kMouseLeftButton, Kind::Press, PointerButton::Left, Point{32, 0}, 0},
      {"caption double click", WM_NCLBUTTONDBLCLK, HTCAPTION, PointParam(300, 233), 1,
       kMouseLeftButton, Kind::Press, PointerButton::Left, Point{32, 0}, 0},
      {"right release on the title strip", WM_NCRBUTTONUP, HTCAPTION, PointParam(300, 240), 1, 0,
       Kind::Release, PointerButton::Right, Point{32, 7}, kMouseRightButton},
      {"leaving, at the message's point", WM_MOUSELEAVE, 0, PointParam(200, 100), 1, 0, Kind::Leave,
       PointerButton::Left, Point{-68, -133}, 0},
      {"leaving the frame", WM_NCMOUSELEAVE, 0, PointParam(800, 240), 1, 0, Kind::Leave,
       PointerButton::Left, Point{532, 7}, 0},
      // At scale 2 the client stands two device pixels in and each logical pixel is two.
      {"client press at scale 2", WM_LBUTTONDOWN, MK_LBUTTON, PointParam(21, 41), 2, 0, Kind::Press,
       PointerButton::Left, Point{11, 21}, 0},
      {"the last device pixel at scale 2", WM_MOUSEMOVE, 0, PointParam(969, 597), 2, 0,
       Kind::Motion, PointerButton::Left, Point{485, 299}, 0},
      {"one device pixel above the window at scale 2", WM_NCMOUSEMOVE, HTNOWHERE,
       PointParam(300, 232), 2, 0, Kind::Motion, PointerButton::Left, Point{16, -1}, 0},
  };
  for (const auto& c : cases) {
    const std::optional<RawPointer> event =
        platform::PointerOfMessage(c.message, c.wParam, c.lParam, At(c.scale), c.ncKeyState, 77);
    ASSERT_TRUE(event.has_value()) << c.name;
    EXPECT_EQ(event->kind, c.kind) << c.name;
    if (c.kind == Kind::Press || c.kind == Kind::Release) {
      EXPECT_EQ(event->button, c.button) << c.name;
    }
    EXPECT_EQ(event->window.x, c.window.x) << c.name;
    EXPECT_EQ(event->window.y, c.window.y) << c.name;
    // The root point puts the window where it stands, so the core finds the client from it.
    EXPECT_EQ(event->root.x - event->window.x, 268) << c.name;
    EXPECT_EQ(event->root.y - event->window.y, 233) << c.name;
    EXPECT_EQ(event->keyState, c.keyState) << c.name;
    EXPECT_EQ(event->timeMs, 77u) << c.name;
  }
}

// At 125 % and 150 % a logical pixel is one or two device pixels, each edge on the nearer device
// edge: every device pixel belongs to the logical pixel the drawing layer paints there.
TEST(WinInput, FractionalScalesMapDevicePixelsToTheLogicalPixelDrawnThere) {
  const struct {
    int dpi;
    UINT message;
    int x;
    int y;
    Point window;
  } cases[] = {
      {144, WM_MOUSEMOVE, 0, 0, Point{1, 1}},
      {144, WM_MOUSEMOVE, 1, 1, Point{1, 1}},
      {144, WM_MOUSEMOVE, 2, 2, Point{2, 2}},
      {144, WM_MOUSEMOVE, 4, 3, Point{3, 3}},
      {144, WM_MOUSEMOVE, 727, 448, Point{485, 299}},
      {144, WM_MOUSEMOVE, 728, 449, Point{486, 300}},
      {120, WM_MOUSEMOVE, 0, 0, Point{1, 1}},
      {120, WM_MOUSEMOVE, 1, 2, Point{2, 2}},
      {120, WM_MOUSEMOVE, 3, 4, Point{3, 4}},
      {120, WM_MOUSEMOVE, 605, 373, Point{485, 299}},
      {120, WM_MOUSEMOVE, -1, -2, Point{0, -1}},
      // The frame's device pixel left of the client is the outline's logical pixel.
      {144, WM_NCMOUSEMOVE, 268, 233, Point{0, 0}},
      {120, WM_NCMOUSEMOVE, 267, 232, Point{-1, -1}},
      {192, WM_NCMOUSEMOVE, 269, 234, Point{0, 0}},
      {192, WM_NCMOUSEMOVE, 270, 235, Point{1, 1}},
  };
  for (const auto& c : cases) {
    const auto event =
        platform::PointerOfMessage(c.message, c.message == WM_MOUSEMOVE ? 0 : HTCAPTION,
                                   PointParam(c.x, c.y), AtDpi(c.dpi), 0, 0);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->window.x, c.window.x) << c.dpi << " dpi at " << c.x;
    EXPECT_EQ(event->window.y, c.window.y) << c.dpi << " dpi at " << c.y;
  }
}

TEST(WinInput, OtherMessagesAreNoPointerInput) {
  for (UINT message : {UINT{WM_KEYDOWN}, UINT{WM_NCHITTEST}, UINT{WM_MOUSEWHEEL}, UINT{WM_TIMER},
                       UINT{WM_CAPTURECHANGED}, UINT{WM_SETCURSOR}}) {
    EXPECT_FALSE(platform::PointerOfMessage(message, 0, 0, At(1), 0, 0).has_value())
        << "message 0x" << std::hex << message;
  }
}

TEST(WinInput, ScreenPointsInLogicalPixelsMatchTheEvents) {
  // A hit test's screen point must land where a message at the same point does.
  for (const WindowPlacement& placement : {At(1), At(2), At(3), AtDpi(120), AtDpi(144)}) {
    for (POINT screen : {POINT{268, 233}, POINT{300, 240}, POINT{267, 232}, POINT{1000, 700}}) {
      const auto event = platform::PointerOfMessage(
          WM_NCMOUSEMOVE, HTCAPTION, PointParam(screen.x, screen.y), placement, 0, 0);
      const Point logical = platform::LogicalScreenPoint(screen, placement);
      EXPECT_EQ(logical.x, event->root.x) << placement.dpi << " dpi at " << screen.x;
      EXPECT_EQ(logical.y, event->root.y) << placement.dpi << " dpi at " << screen.y;
    }
  }
}

}  // namespace

// The real dialog painting the main menu at scale 2 on the headless host: the same layout as at
// scale 1, with the double-size artwork.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/CZorvanDlg.h"
#include "app/ShippedFiles.h"
#include "board/Palette.h"
#include "platform/test/TestWindowHost.h"
#include "res/GameFacts.h"

namespace {

using platform::TestWindowHost;

constexpr Colour kOutline = ToColour(facts::kOutlineBlack);
constexpr Colour kTitleTan = ToColour(facts::kTitleTan);

// The window at one scale, with the game's own artwork, painted once.
struct Window {
  explicit Window(int scale)
      : host(Point{100, 100}, scale),
        dlg(&host, ShippedFiles{ZORVAN_RES_DIR "/image/", "", {}, "", ""}) {
    host.Open(dlg);
    host.PaintWindow();
  }
  TestWindowHost host;
  CZorvanDlg dlg;
};

int Distance(Colour a, Colour b) {
  return std::max({std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)),
                   std::abs(BlueOf(a) - BlueOf(b))});
}

TEST(MainMenuAtScale2, MatchesTheScale1Layout) {
  const Window flat(1);
  const Window sharp(2);
  if (const char* folder = std::getenv("ZORVAN_TEST_SCREENSHOTS")) {
    flat.host.WritePng(std::string(folder) + "/main-menu-scale1.png");
    sharp.host.WritePng(std::string(folder) + "/main-menu-scale2.png");
  }

  struct Sample {
    const char* what;
    Point client;
    int tolerance;  // the double-size artwork is a fresh drawing, not the same pixels
  };
  const Rect close = flat.dlg.Control("close")->AbsoluteRect();
  const Rect background = flat.dlg.Control("menu_background")->AbsoluteRect();
  std::vector<Sample> samples = {
      {"title strip, right end", {background.right - 40, 3}, 0},
      {"title strip, bottom row", {200, 29}, 0},
      {"close button's roundel", {close.left + 10, close.top + 4}, 24},
      {"close button's corner", {close.left, close.top}, 24},
      {"menu background, left", {20, 60}, 16},
      {"menu background, floor", {background.right - 20, background.bottom - 8}, 16},
  };
  for (const ATControl* button :
       {flat.dlg.Control("new_game"), flat.dlg.Control("info"), flat.dlg.Control("quit")}) {
    const Rect r = button->AbsoluteRect();
    const int32_t middle = (r.top + r.bottom) / 2;
    samples.push_back({"button face, left of its text", {r.left + 9, middle}, 24});
    samples.push_back({"button rim, left", {r.left + 5, middle}, 24});
    samples.push_back({"button rim, right", {r.right - 6, middle}, 24});
    samples.push_back({"button rim, top", {(r.left + r.right) / 2, r.top + 5}, 24});
  }
  for (const Sample& s : samples) {
    const Colour want = flat.host.ClientPixelAt(s.client.x, s.client.y);
    const Colour got = sharp.host.ClientPixelAt(s.client.x, s.client.y);
    EXPECT_LE(Distance(got, want), s.tolerance)
        << s.what << " at " << s.client.x << ", " << s.client.y << std::hex << ": " << got
        << " at scale 2, " << want << " at scale 1";
  }
  EXPECT_EQ(sharp.host.ClientPixelAt(200, 3), kTitleTan);
  // The frame: the outline in the same places.
  const Rect window = flat.host.WindowRect();
  for (const Point p : {Point{window.right / 2, 0}, Point{0, window.bottom / 2},
                        Point{window.right - 2, window.bottom / 2}}) {
    EXPECT_EQ(flat.host.PixelAt(p.x, p.y), kOutline) << p.x << ", " << p.y;
    EXPECT_EQ(sharp.host.PixelAt(p.x, p.y), kOutline) << p.x << ", " << p.y;
  }

  // Across the whole client area the two paints agree but for the edges of text and artwork.
  int differing = 0;
  for (int32_t y = 0; y < facts::kClientHeight; ++y) {
    for (int32_t x = 0; x < facts::kClientWidth; ++x) {
      differing += Distance(flat.host.ClientPixelAt(x, y), sharp.host.ClientPixelAt(x, y)) > 48;
    }
  }
  EXPECT_LT(differing, facts::kClientWidth * facts::kClientHeight / 25)
      << differing << " pixels differ";
}

TEST(MainMenuAtScale2, AWindowMovedToA2xScreenPaintsAsOneOpenedThere) {
  Window moved(1);
  const Window opened(2);
  // What the window system hands over once the window stands on the other screen.
  platform::DrawingContext screen(facts::kClientWidth, facts::kClientHeight, 2);
  moved.dlg.OnPaint(screen, Rect{0, 0, facts::kClientWidth, facts::kClientHeight});
  EXPECT_EQ(moved.dlg.m_pMemDC->Scale(), 2);
  int differing = 0;
  for (int32_t y = 0; y < facts::kClientHeight; ++y) {
    for (int32_t x = 0; x < facts::kClientWidth; ++x) {
      differing += screen.PixelAt(x, y) != opened.host.ClientPixelAt(x, y);
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace

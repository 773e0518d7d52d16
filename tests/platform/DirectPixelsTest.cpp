// The pixels a plain back buffer gets written directly match what cairo draws: the same drawing
// on an owned context and through a borrowed one (which always goes through cairo), compared
// device pixel by device pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "PixelProbe.h"
#include "platform/Bitmap.h"
#include "platform/DrawingContext.h"
#include "platform/TextFormat.h"

namespace {

using platform::Bitmap;
using platform::DrawingContext;

constexpr int kWidth = 90;
constexpr int kHeight = 50;

// Every alpha value with premultiplied colours at or below it, or opaque pixels whose fourth byte
// is anything, so that the rounding of every blend is exercised.
Bitmap RandomPicture(int width, int height, bool hasAlpha, uint32_t seed) {
  std::mt19937 random(seed);
  Bitmap bitmap(width, height, hasAlpha);
  uint8_t* rows = bitmap.Pixels();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = rows + static_cast<ptrdiff_t>(y) * bitmap.Pitch() + x * 4;
      // Runs of transparent and opaque pixels as artwork has, between blended ones.
      const int kind = (x / 5 + y) % 3;
      const uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(random() % (alpha + 1));
      pixel[3] = static_cast<uint8_t>(hasAlpha ? alpha : random() % 256);
    }
  }
  bitmap.PixelsChanged();
  return bitmap;
}

// Stripes of colour under everything, so that each blend has something to mix with.
void PaintStripes(DrawingContext& dc) {
  for (int x = 0; x < kWidth; x += 3) {
    dc.FillRect(Rect{x, 0, x + 3, kHeight},
                Rgb(static_cast<uint8_t>(x * 7), static_cast<uint8_t>(255 - x * 2),
                    static_cast<uint8_t>(x * 13)));
  }
}

struct Case {
  const char* name;
  int scale;
  bool hasAlpha;
  Rect dest;  // in logical pixels, the picture's size divided by the scale
  bool clipped;
};

class DirectPixels : public testing::TestWithParam<Case> {};

// One scene of fills, pictures and text on `dc`.
void Draw(DrawingContext& dc, const Case& c, const Bitmap& picture) {
  if (c.clipped) dc.ClipTo(Rect{7, 5, 71, 38});
  PaintStripes(dc);
  dc.DrawBitmap(picture, c.dest, 255);
  dc.SetTextColor(Rgb(250, 240, 10));
  dc.DrawText(u"Level 12 层数", Rect{-3, 10, 60, 40}, kTextSingleLine | kTextVCenter);
  dc.SetTextColor(Rgb(0, 0, 0));
  dc.DrawText(u"Quit", Rect{20, 28, 90, 48}, kTextSingleLine | kTextCenter);
  dc.ResetClip();
}

TEST_P(DirectPixels, MatchCairo) {
  const Case& c = GetParam();
  const Bitmap picture = RandomPicture(c.dest.Width() * c.scale, c.dest.Height() * c.scale,
                                       c.hasAlpha, static_cast<uint32_t>(c.dest.left + 100));
  DrawingContext direct(kWidth, kHeight, c.scale);
  Draw(direct, c, picture);
  DrawingContext reference(kWidth, kHeight, c.scale);
  {
    DrawingContext throughCairo(reference, Rect{0, 0, kWidth, kHeight});
    Draw(throughCairo, c, picture);
  }
  int differ = 0;
  std::string first;
  for (int y = 0; y < kHeight * c.scale; ++y) {
    for (int x = 0; x < kWidth * c.scale; ++x) {
      if (direct.DevicePixelAt(x, y) == reference.DevicePixelAt(x, y)) continue;
      if (differ++ == 0) {
        first = "(" + std::to_string(x) + ", " + std::to_string(y) +
                "): " + std::to_string(direct.DevicePixelAt(x, y)) + " instead of " +
                std::to_string(reference.DevicePixelAt(x, y));
      }
    }
  }
  EXPECT_EQ(differ, 0) << c.name << ", first at " << first;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, DirectPixels,
    testing::Values(Case{"opaque picture", 1, false, Rect{10, 4, 60, 44}, false},
                    Case{"premultiplied picture", 1, true, Rect{10, 4, 60, 44}, false},
                    Case{"premultiplied picture, clipped", 1, true, Rect{3, 2, 78, 47}, true},
                    Case{"odd widths hanging off the top left", 1, true, Rect{-7, -3, 30, 20},
                         false},
                    Case{"hanging off the bottom right", 1, false, Rect{61, 33, 100, 60}, false},
                    Case{"scale 2, premultiplied", 2, true, Rect{5, 3, 48, 40}, false},
                    Case{"scale 2, opaque, clipped", 2, false, Rect{-5, 3, 80, 49}, true}));

}  // namespace

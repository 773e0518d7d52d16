// Drawing bitmaps: opaque copy, premultiplied source-over, constant alpha, nearest stretching,
// and that no operation leaves its clip or operator behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "PixelProbe.h"
#include "platform/Bitmap.h"
#include "platform/DrawingContext.h"
#include "platform/TextFormat.h"

namespace {

using platform::Bitmap;
using platform::DrawingContext;

// Draws tiny bitmaps onto small surfaces and compares the whole surface with an expected colour
// per pixel. MakeBitmap supplies pictures whose colours are already premultiplied, and Blend
// computes the expected result in floating point, independently of the drawing code. The last test
// runs different operations and then draws again on the same context, to see whether state from
// the first step changes the second.
constexpr Colour kBlack = 0;
constexpr Colour kWhite = Rgb(255, 255, 255);

// Blue, green, red, alpha, as a Bitmap stores them.
using Bgra = std::array<uint8_t, 4>;

// Pixels are listed row by row, and there must be at least width * height of them. Rows are placed
// by the bitmap's pitch, which may be larger than width * 4.
Bitmap MakeBitmap(int width, int height, bool hasAlpha, const std::vector<Bgra>& pixels) {
  Bitmap bitmap(width, height, hasAlpha);
  uint8_t* rows = bitmap.Pixels();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Bgra& p = pixels[static_cast<size_t>(y) * width + x];
      std::copy(p.begin(), p.end(),
                rows + static_cast<ptrdiff_t>(y) * bitmap.Pitch() + static_cast<ptrdiff_t>(x) * 4);
    }
  }
  // Must follow the direct writes above, before the bitmap is handed out for drawing.
  bitmap.PixelsChanged();
  return bitmap;
}

// The constant alpha scales both the colour and its alpha before the blend. Source 30 with alpha
// 160 at constant 64 over 50 gives s = 7.5 and a = 40.2, so the result is 7.5 + 42.1, rounded to
// 50.
uint8_t Blend(uint8_t source, uint8_t alpha, uint8_t constant, uint8_t dest) {
  const double s = source * constant / 255.0;
  const double a = alpha * constant / 255.0;
  return static_cast<uint8_t>(std::lround(s + dest * (255.0 - a) / 255.0));
}

TEST(DrawBitmap, BlendsOneColourOverItsDestination) {
  struct Case {
    const char* name;
    bool hasAlpha;
    Bgra pixel;
    uint8_t constantAlpha;
    Colour background;
  };
  const Case cases[] = {
      {"opaque picture replaces, whatever its fourth byte", false, {30, 60, 90, 0}, 255, kWhite},
      {"premultiplied half alpha over white", true, {40, 80, 100, 128}, 255, kWhite},
      {"premultiplied alpha 200 over a colour", true, {10, 150, 190, 200}, 255, Rgb(20, 200, 60)},
      {"fully transparent leaves the destination", true, {0, 0, 0, 0}, 255, Rgb(9, 8, 7)},
      {"opaque picture at constant alpha 128", false, {200, 100, 0, 255}, 128, kWhite},
      {"alpha picture at constant alpha 64", true, {120, 60, 30, 160}, 64, Rgb(50, 100, 150)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bitmap bitmap = MakeBitmap(1, 1, c.hasAlpha, {c.pixel});
    DrawingContext dc(8, 8);
    dc.FillRect(Rect{0, 0, 8, 8}, c.background);
    const Rect dest{2, 3, 6, 7};
    dc.DrawBitmap(bitmap, dest, c.constantAlpha);
    // The fourth byte of an opaque picture carries no meaning, so full alpha stands in for it.
    const uint8_t alpha = c.hasAlpha ? c.pixel[3] : 255;
    const Colour want = Rgb(Blend(c.pixel[2], alpha, c.constantAlpha, RedOf(c.background)),
                            Blend(c.pixel[1], alpha, c.constantAlpha, GreenOf(c.background)),
                            Blend(c.pixel[0], alpha, c.constantAlpha, BlueOf(c.background)));
    const Colour got = dc.PixelAt(4, 5);
    EXPECT_LE(std::abs(RedOf(got) - RedOf(want)), 1) << std::hex << got << " want " << want;
    EXPECT_LE(std::abs(GreenOf(got) - GreenOf(want)), 1) << std::hex << got << " want " << want;
    EXPECT_LE(std::abs(BlueOf(got) - BlueOf(want)), 1) << std::hex << got << " want " << want;
    // One pixel has been checked against the formula within 1; now the rest of the destination
    // must equal it exactly, and everything outside must keep the background.
    ExpectPixels(dc, [&](int x, int y) { return PtInRect(dest, x, y) ? got : c.background; });
  }
}

TEST(DrawBitmap, StretchesWithoutSmoothing) {
  const Bitmap bitmap =
      MakeBitmap(2, 2, false, {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}, {255, 255, 255, 0}});
  // The same four pixels as above, as colours: the bitmap lists blue first, Rgb takes red first.
  const Colour quarters[2][2] = {{Rgb(255, 0, 0), Rgb(0, 255, 0)},
                                 {Rgb(0, 0, 255), Rgb(255, 255, 255)}};
  struct Case {
    const char* name;
    Rect dest;
  };
  const Case cases[] = {{"2x2 to 4x4", {1, 1, 5, 5}}, {"2x2 to 6x2", {0, 3, 6, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawingContext dc(8, 8);
    dc.DrawBitmap(bitmap, c.dest, 255);
    ExpectPixels(dc, [&](int x, int y) {
      if (!PtInRect(c.dest, x, y)) return kBlack;
      // Nearest source column by integer division. In the 6 x 2 case, offsets 0 to 2 give column 0
      // and 3 to 5 give column 1, so a blended column at the border would fail.
      const int column = (x - c.dest.left) * 2 / c.dest.Width();
      const int row = (y - c.dest.top) * 2 / c.dest.Height();
      return quarters[row][column];
    });
  }
}

TEST(DrawBitmap, EmptyPictureOrEmptyDestinationDrawsNothing) {
  // White on a surface that starts black, so a single stray pixel would be counted as ink.
  const Bitmap white = MakeBitmap(1, 1, false, {{255, 255, 255, 255}});
  DrawingContext dc(8, 8);
  dc.DrawBitmap(Bitmap(), Rect{0, 0, 8, 8}, 255);
  dc.DrawBitmap(white, Rect{2, 2, 2, 6}, 255);
  // Right and bottom lie before left and top; such a rectangle counts as empty and is not flipped.
  dc.DrawBitmap(white, Rect{6, 6, 2, 2}, 255);
  EXPECT_EQ(FindInk(dc, kBlack).pixels, 0);
}

// After each operation, a whole-surface fill and a half-transparent black veil must reach every
// pixel and blend: a clip left behind would stop them, a copy operator would replace.
TEST(DrawingContext, OperationsLeaveNoClipOrOperatorBehind) {
  const Bitmap opaque = MakeBitmap(1, 1, false, {{1, 2, 3, 0}});
  const Bitmap veil = MakeBitmap(1, 1, true, {{0, 0, 0, 128}});
  DrawingContext other(4, 4);
  struct Case {
    const char* name;
    std::function<void(DrawingContext&)> operation;
  };
  const Case cases[] = {
      {"text",
       [](DrawingContext& dc) {
         dc.DrawText(u"Zorvan", Rect{1, 1, 5, 5}, 0);
       }},
      {"opaque bitmap",
       [&](DrawingContext& dc) {
         dc.DrawBitmap(opaque, Rect{1, 1, 3, 3}, 255);
       }},
      {"faded bitmap",
       [&](DrawingContext& dc) {
         dc.DrawBitmap(opaque, Rect{1, 1, 3, 3}, 9);
       }},
      {"copy",
       [&](DrawingContext& dc) {
         dc.CopyFrom(other, Rect{0, 0, 2, 2}, 1, 1);
       }},
      {"outline",
       [](DrawingContext& dc) {
         dc.RoundRectOutline(Rect{1, 1, 5, 5}, 2, 2);
       }},
      {"line",
       [](DrawingContext& dc) {
         dc.MoveTo(1, 1);
         dc.LineTo(3, 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawingContext dc(10, 10);
    c.operation(dc);
    // White covers whatever the operation drew, so its own marks cannot affect the result. Pixels
    // outside a leftover clip would miss this fill.
    dc.FillRect(Rect{0, 0, 10, 10}, kWhite);
    dc.DrawBitmap(veil, Rect{0, 0, 10, 10}, 255);
    // The corner lies outside the areas the operations draw in, so a leftover clip would keep it
    // from turning grey. Blending the veil over white gives 255 * 127 / 255 = 127, while a copy
    // would give 0.
    const Colour grey = dc.PixelAt(0, 0);
    EXPECT_NEAR(RedOf(grey), 127, 1);
    ExpectPixels(dc, [&](int, int) { return grey; });
  }
}

}  // namespace

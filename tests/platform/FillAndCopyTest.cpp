// Fills, copies between contexts, reading pixels back and writing a PNG.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "PixelProbe.h"
#include "platform/DrawingContext.h"

namespace {

using platform::DrawingContext;

constexpr Colour kBlack = 0;
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kRed = Rgb(200, 10, 20);

TEST(FillRect, CoversExactlyTheRectangle) {
  struct Case {
    const char* name;
    Rect rect;
  };
  // Right and bottom are exclusive, so {4, 4, 5, 5} is the single pixel (4, 4). The rectangles
  // without area must leave the surface black.
  const Case cases[] = {
      {"inside", {2, 3, 7, 9}},
      {"one pixel", {4, 4, 5, 5}},
      {"over the top-left edges", {-3, -2, 5, 4}},
      {"over the bottom-right edges", {8, 6, 40, 40}},
      {"far beyond every edge", {-100000, -100000, 100000, 100000}},
      {"no width", {5, 5, 5, 9}},
      {"inverted", {8, 8, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawingContext dc(12, 10);
    dc.FillRect(c.rect, kRed);
    // The uncut rectangle can be passed even when it hangs off the surface, because only pixels on
    // the surface are compared.
    ExpectOnly(dc, c.rect, kRed, kBlack);
  }
}

TEST(PixelAt, AnswersZeroOffTheSurface) {
  DrawingContext dc(4, 3);
  dc.FillRect(Rect{0, 0, 4, 3}, kWhite);
  EXPECT_EQ(dc.PixelAt(3, 2), kWhite);
  // Each probe lies one step past a different edge of the 4 x 3 surface. The white fill makes a
  // read clamped to the nearest pixel show up as white instead of 0.
  for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}}) {
    EXPECT_EQ(dc.PixelAt(x, y), 0u) << x << ", " << y;
  }
}

// A source whose every pixel differs, so a misplaced copy shows.
void PaintGradient(DrawingContext& source) {
  for (int y = 0; y < source.Height(); ++y) {
    for (int x = 0; x < source.Width(); ++x) {
      // In the 8 x 6 source the largest values are 20 * 7 + 5 = 145 and 20 * 5 + 5 = 105, so no
      // cast wraps and no two pixels are alike. A source wider than 13 pixels would wrap.
      source.FillRect(Rect{x, y, x + 1, y + 1},
                      Rgb(static_cast<uint8_t>(20 * x + 5), static_cast<uint8_t>(20 * y + 5), 99));
    }
  }
}

TEST(CopyFrom, ReplacesOnlyThePartOfTheSourceThatExists) {
  struct Case {
    const char* name;
    Rect from;
    int destX;
    int destY;
  };
  const Case cases[] = {
      {"inside both", {2, 1, 6, 5}, 3, 4},
      {"whole source", {0, 0, 8, 6}, 0, 0},
      {"partly left of and above the source", {-2, -3, 4, 4}, 5, 5},
      {"partly right of and below the source", {5, 4, 12, 9}, 1, 1},
      {"running off the destination", {0, 0, 8, 6}, 7, -2},
      {"wholly off the source", {9, 0, 12, 3}, 0, 0},
      {"empty", {3, 3, 3, 5}, 0, 0},
  };
  DrawingContext source(8, 6);
  PaintGradient(source);
  const Rect sourceBounds{0, 0, 8, 6};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawingContext dc(12, 10);
    dc.FillRect(Rect{0, 0, 12, 10}, kWhite);
    dc.CopyFrom(source, c.from, c.destX, c.destY);
    ExpectPixels(dc, [&](int x, int y) {
      // This maps a destination pixel back to its source pixel. For from {-2, -3, 4, 4} at (5, 5),
      // source pixel (0, 0) lands on (7, 8); destination (5, 5) maps to (-2, -3), off the source,
      // and must stay white.
      const int sx = x - c.destX + c.from.left;
      const int sy = y - c.destY + c.from.top;
      const bool copied = PtInRect(c.from, sx, sy) && PtInRect(sourceBounds, sx, sy);
      return copied ? source.PixelAt(sx, sy) : kWhite;
    });
  }
}

TEST(WritePng, WritesAPngFileAndReportsFailure) {
  DrawingContext dc(5, 4);
  const std::string path = ::testing::TempDir() + "zorvan_draw_test.png";
  ASSERT_TRUE(dc.WritePng(path));
  // Binary mode matters because the signature holds line-ending bytes that a text stream may
  // translate.
  std::ifstream file(path, std::ios::binary);
  std::string signature(8, '\0');
  file.read(signature.data(), 8);
  EXPECT_EQ(signature, std::string("\x89PNG\r\n\x1a\n", 8));
  std::remove(path.c_str());
  EXPECT_FALSE(dc.WritePng("/nonexistent-folder/zorvan.png"));
}

}  // namespace

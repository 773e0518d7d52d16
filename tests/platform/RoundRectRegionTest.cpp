// The window shape's pixels: corner rows cut by the ellipse, everything else whole, the last
// column and row outside.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/RoundRectRegion.h"

namespace {

using platform::RoundRectRegion;
using platform::WindowShape;

}  // namespace

// Found by gtest through argument-dependent lookup on Rect, which lives in the global namespace.
void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

TEST(RoundRectRegionTest, KnownShapes) {
  struct Case {
    const char* what;
    WindowShape shape;
    std::vector<Rect> bands;
  };
  const Case cases[] = {
      {"the game's window: one pixel off each corner, column 487 and row 301 outside",
       {{0, 0, 488, 302}, 7, 5},
       {{1, 0, 486, 1}, {0, 1, 487, 300}, {1, 300, 486, 301}}},
      {"moved bounds move the bands",
       {{10, 20, 498, 322}, 7, 5},
       {{11, 20, 496, 21}, {10, 21, 497, 320}, {11, 320, 496, 321}}},
      {"no ellipse is a plain rectangle", {{0, 0, 40, 30}, 0, 0}, {{0, 0, 39, 29}}},
      {"a single pixel", {{3, 3, 5, 5}, 0, 0}, {{3, 3, 4, 4}}},
      {"empty bounds", {{5, 5, 5, 9}, 7, 5}, {}},
      {"one column has nothing left", {{5, 5, 6, 9}, 0, 0}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundRectRegion(c.shape), c.bands) << c.what;
}

// Larger corners: the bands cover every row once, are mirrored left to right and top to bottom,
// and widen towards the middle. An ellipse larger than the bounds is cut to them.
TEST(RoundRectRegionTest, LargeCornersStaySymmetricAndCoverEveryRow) {
  const WindowShape shapes[] = {
      {{0, 0, 40, 40}, 20, 20}, {{0, 0, 41, 23}, 16, 9}, {{3, 4, 13, 14}, 100, 100}};
  for (const WindowShape& shape : shapes) {
    const std::vector<Rect> bands = RoundRectRegion(shape);
    ASSERT_FALSE(bands.empty());
    const Rect& b = shape.bounds;
    std::vector<int32_t> insetOfRow;
    int32_t nextRow = b.top;
    for (const Rect& band : bands) {
      EXPECT_EQ(band.top, nextRow) << "bands must follow each other";
      EXPECT_EQ(band.left - b.left, b.right - 1 - band.right) << "left and right insets differ";
      for (int32_t y = band.top; y < band.bottom; ++y) insetOfRow.push_back(band.left - b.left);
      nextRow = band.bottom;
    }
    ASSERT_EQ(nextRow, b.bottom - 1);
    const size_t rows = insetOfRow.size();
    EXPECT_GT(insetOfRow.front(), 0);
    for (size_t r = 0; r < rows; ++r) {
      EXPECT_EQ(insetOfRow[r], insetOfRow[rows - 1 - r]) << "row " << r << " is not mirrored";
      if (r > 0 && r <= rows / 2) {
        EXPECT_LE(insetOfRow[r], insetOfRow[r - 1]) << "row " << r;
      }
    }
    EXPECT_EQ(insetOfRow[rows / 2], 0) << "the middle row is whole";
  }
}

}  // namespace

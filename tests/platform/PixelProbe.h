// Reads a drawing context back for the pixel tests: ink boxes and whole-surface comparisons.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

#include "platform/DrawingContext.h"

inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

// The bounding box of every pixel that differs from the background.
struct Ink {
  Rect box{};
  int pixels = 0;
  double CentreX() const { return (box.left + box.right) / 2.0; }
  double CentreY() const { return (box.top + box.bottom) / 2.0; }
};

inline Ink FindInk(const platform::DrawingContext& dc, Colour background) {
  Ink ink;
  for (int y = 0; y < dc.Height(); ++y) {
    for (int x = 0; x < dc.Width(); ++x) {
      if (dc.PixelAt(x, y) == background) continue;
      if (ink.pixels == 0) ink.box = Rect{x, y, x + 1, y + 1};
      ink.box.left = std::min(ink.box.left, x);
      ink.box.top = std::min(ink.box.top, y);
      ink.box.right = std::max(ink.box.right, x + 1);
      ink.box.bottom = std::max(ink.box.bottom, y + 1);
      ++ink.pixels;
    }
  }
  return ink;
}

// Compares every pixel with expected(x, y); reports how many differ and the first of them.
inline void ExpectPixels(const platform::DrawingContext& dc,
                         const std::function<Colour(int, int)>& expected) {
  int wrong = 0;
  for (int y = 0; y < dc.Height(); ++y) {
    for (int x = 0; x < dc.Width(); ++x) {
      const Colour want = expected(x, y);
      const Colour got = dc.PixelAt(x, y);
      if (got == want) continue;
      if (wrong == 0) {
        ADD_FAILURE() << "first wrong pixel (" << x << ", " << y << "): got " << std::hex << got
                      << ", want " << want << std::dec;
      }
      ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels that differ";
}

// Expects colour inside rect and background everywhere else.
inline void ExpectOnly(const platform::DrawingContext& dc, const Rect& rect, Colour colour,
                       Colour background) {
  ExpectPixels(dc, [&](int x, int y) { return PtInRect(rect, x, y) ? colour : background; });
}

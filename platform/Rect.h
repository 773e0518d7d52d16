// Integer points and rectangles with right and bottom exclusive, and the helpers the scene needs.
#pragma once

#include <cstdint>

struct Point {
  int32_t x = 0;
  int32_t y = 0;
};

struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  friend bool operator==(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
  friend bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

// The overlap of a and b; an empty (all-zero) rectangle when they do not meet.
Rect IntersectRect(const Rect& a, const Rect& b);
bool PtInRect(const Rect& r, int32_t x, int32_t y);
Rect OffsetRect(const Rect& r, int32_t dx, int32_t dy);

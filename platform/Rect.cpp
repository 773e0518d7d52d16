// Rectangle helpers.
#include "platform/Rect.h"

#include <algorithm>

// Treats right and bottom as exclusive throughout, so rectangles that only share an edge, such as
// 0..10 and 10..20, overlap in nothing and give the all-zero one.
Rect IntersectRect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  return r.IsEmpty() ? Rect{} : r;
}

bool PtInRect(const Rect& r, int32_t x, int32_t y) {
  return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
}

Rect OffsetRect(const Rect& r, int32_t dx, int32_t dy) {
  return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// Row-by-row rasterisation of a rectangle with elliptic corners.
#include "platform/RoundRectRegion.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// How many pixels row r of the corner band leaves out at each side.
int32_t CornerInset(int32_t distanceFromEdge, double radiusX, double radiusY) {
  const double centreY = distanceFromEdge + 0.5;
  if (radiusX <= 0 || centreY >= radiusY) return 0;
  const double dy = (radiusY - centreY) / radiusY;
  const double halfWidth = radiusX * std::sqrt(1.0 - dy * dy);
  return std::max(0, static_cast<int32_t>(std::ceil(radiusX - halfWidth - 0.5)));
}

}  // namespace

std::vector<Rect> RoundRectRegion(const WindowShape& shape) {
  // The last column and row stay outside, so that an outline drawn one pixel inside the bounds
  // at the right and bottom is the last visible pixel on every side.
  const Rect b{shape.bounds.left, shape.bounds.top, shape.bounds.right - 1,
               shape.bounds.bottom - 1};
  std::vector<Rect> bands;
  if (b.IsEmpty()) return bands;
  const double radiusX = std::clamp(shape.ellipseWidth, 0, b.Width()) / 2.0;
  const double radiusY = std::clamp(shape.ellipseHeight, 0, b.Height()) / 2.0;
  for (int32_t row = 0; row < b.Height(); ++row) {
    const int32_t fromEdge = std::min(row, b.Height() - 1 - row);
    const int32_t inset = CornerInset(fromEdge, radiusX, radiusY);
    const Rect line{b.left + inset, b.top + row, b.right - inset, b.top + row + 1};
    if (!bands.empty() && bands.back().left == line.left && bands.back().right == line.right) {
      bands.back().bottom = line.bottom;
    } else {
      bands.push_back(line);
    }
  }
  return bands;
}

}  // namespace platform

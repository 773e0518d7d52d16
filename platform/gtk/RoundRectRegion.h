// The pixels of a rounded rectangle as rectangles, for a window shape.
#pragma once

#include <vector>

#include "platform/Rect.h"
#include "platform/WindowHost.h"

namespace platform {

// Bands of whole rows, top to bottom; a pixel belongs to the shape when its centre lies inside
// the rounded outline. An empty bounds gives no bands.
std::vector<Rect> RoundRectRegion(const WindowShape& shape);

}  // namespace platform

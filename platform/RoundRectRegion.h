// The pixels of a rounded rectangle as rectangles, for a window shape.
#pragma once

#include <vector>

#include "platform/Rect.h"
#include "platform/WindowHost.h"

namespace platform {

// Bands of whole rows, top to bottom. The shape covers the bounds less their right column and
// bottom row; a pixel belongs to it when its centre lies inside the rounded outline. Bounds with
// nothing left give no bands.
std::vector<Rect> RoundRectRegion(const WindowShape& shape);

}  // namespace platform

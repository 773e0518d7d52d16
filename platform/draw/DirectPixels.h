// Drawing straight into the pixels of a plain 32-bit image, with the same arithmetic as cairo's
// own image compositing, for the operations whose set-up in cairo costs more than their pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>

#include "platform/Rect.h"

namespace platform {

struct DrawingContextImpl;

// A context's surface where it can be written directly: an ARGB32 or RGB24 image drawn on in
// plain logical pixels, confined to nothing but the context's own clip. Borrows the surface.
struct DirectTarget {
  cairo_surface_t* surface;
  uint8_t* data;
  int stride;
  int scale;
  Rect open;  // the device pixels a drawing may touch: the surface within the clip
};

// Empty where cairo has to draw: another kind of surface, a transformation, or a context whose
// owner may have clipped it.
std::optional<DirectTarget> DirectTargetOf(DrawingContextImpl& dc);

// The device pixels of a logical rectangle that lie in the target's open area.
Rect DeviceRect(const DirectTarget& target, const Rect& logical);

// 32-bit pixels owned by someone else, one row every stride bytes.
struct PixelRows {
  const uint8_t* data;
  int stride;
  int width;
  int height;
};

// Each draws the part of its pixels that lands inside both `within` and the target's open area,
// in device pixels, and tells cairo what changed.
void FillDevice(const DirectTarget& target, const Rect& within, uint32_t pixel);
// An opaque picture with its top-left corner at (x, y): copied, its alpha made solid.
void CopyOpaque(const DirectTarget& target, const Rect& within, const PixelRows& picture, int x,
                int y);
// A premultiplied picture with its top-left corner at (x, y), composited over what is there.
void BlendOver(const DirectTarget& target, const Rect& within, const PixelRows& picture, int x,
               int y);
// An 8-bit coverage mask (one byte per pixel) with its top-left corner at (x, y), blending the
// opaque colour `pixel` in by the coverage.
void BlendCoverage(const DirectTarget& target, const Rect& within, const PixelRows& coverage, int x,
                   int y, uint32_t pixel);

}  // namespace platform

// Direct pixel writing for plain images, with pixman's rounding so that every pixel matches what
// cairo would have drawn.
#include "platform/draw/DirectPixels.h"

#include <algorithm>
#include <cstring>

#include "platform/draw/DrawingContextImpl.h"

namespace platform {
namespace {

// Writes fills, copies and blends straight into a cairo image's memory, bypassing cairo's drawing
// calls. DirectTargetOf comes first: it either refuses the context or yields a target holding the
// pixel pointer, the scale and the open rectangle. DeviceRect turns logical rectangles into device
// pixels for that target, and the four drawing functions take device coordinates. They clip to the
// open rectangle, work through rows in blocks of four pixels with a scalar loop for the remainder,
// and finally mark the touched area dirty.
constexpr uint32_t kRedBlue = 0x00FF00FF;
constexpr uint32_t kOpaque = 0xFF000000;

// Four pixels, for the loops that can work on a row in vector steps.
using Block = uint32_t __attribute__((vector_size(16)));
// Must equal the size of Block divided by the four bytes of a pixel, since the row loops advance
// by it.
constexpr int kBlock = 4;

// The arithmetic works on one pixel (uint32_t) or on a Block of four, lane by lane.

// x * a / 255 in each 8-bit channel, rounded as pixman rounds it.
template <typename Pixels>
Pixels MultiplyChannels(Pixels x, Pixels a) {
  // Two channels share one word, each in a 16-bit lane. The largest lane value, 255 * 255 + 128
  // plus a correction of 254, is 65407, so nothing carries into the neighbour. For x = 200 and a =
  // 128: 25600 + 128 = 25728, plus 100 is 25828, and shifting by 8 gives 100.
  Pixels rb = (x & kRedBlue) * a + 0x00800080;
  rb = ((rb + ((rb >> 8) & kRedBlue)) >> 8) & kRedBlue;
  Pixels ag = ((x >> 8) & kRedBlue) * a + 0x00800080;
  // Alpha and green are left in the high byte of their lanes, which is already their place in the
  // pixel, so no shift back is needed.
  ag = (ag + ((ag >> 8) & kRedBlue)) & ~kRedBlue;
  return rb | ag;
}

// x + y in each 8-bit channel, saturated at 255.
template <typename Pixels>
Pixels AddChannels(Pixels x, Pixels y) {
  Pixels rb = (x & kRedBlue) + (y & kRedBlue);
  // A lane that overflowed has bit 8 set, so 0x100 - 1 = 0xFF is ORed in and forces 255; otherwise
  // only bit 8 is ORed in and the mask drops it. 200 + 100 = 0x12C becomes 0xFF.
  rb = (rb | (0x01000100 - ((rb >> 8) & kRedBlue))) & kRedBlue;
  Pixels ag = ((x >> 8) & kRedBlue) + ((y >> 8) & kRedBlue);
  ag = (ag | (0x01000100 - ((ag >> 8) & kRedBlue))) & kRedBlue;
  return rb | ag << 8;
}

// Premultiplied source-over.
template <typename Pixels>
Pixels Over(Pixels source, Pixels destination) {
  return AddChannels(source, MultiplyChannels(destination, 255 - (source >> 24)));
}

Block LoadBlock(const uint32_t* pixels) {
  Block block;
  // memcpy lets a block start at any pixel, as a clipped row need not begin on a 16-byte boundary.
  std::memcpy(&block, pixels, sizeof block);
  return block;
}

void StoreBlock(uint32_t* pixels, Block block) { std::memcpy(pixels, &block, sizeof block); }

uint32_t* TargetRow(const DirectTarget& target, int y) {
  return reinterpret_cast<uint32_t*>(target.data + static_cast<ptrdiff_t>(y) * target.stride);
}

const uint8_t* SourceRow(const PixelRows& source, int y) {
  return source.data + static_cast<ptrdiff_t>(y) * source.stride;
}

// Where a picture at (x, y) lands inside within and the target's open area.
Rect Landing(const DirectTarget& target, const Rect& within, const PixelRows& picture, int x,
             int y) {
  const Rect placed{x, y, x + picture.width, y + picture.height};
  // Staying inside the placed picture keeps row - y and column - x within its bounds for the
  // callers.
  return IntersectRect(IntersectRect(within, target.open), placed);
}

void MarkDirty(const DirectTarget& target, const Rect& area) {
  cairo_surface_mark_dirty_rectangle(target.surface, area.left, area.top, area.Width(),
                                     area.Height());
}

// The logical rect in device pixels within bounds; bounded in logical pixels first, so that
// scaling cannot overflow.
Rect ScaledWithin(const Rect& logical, int scale, const Rect& bounds) {
  // Rounding up keeps a partly covered last logical pixel: with a width of 101 at scale 2 the
  // limit is 51, which scales to 102 and is then cut back to 101.
  const Rect bounded = IntersectRect(
      logical, Rect{0, 0, (bounds.right + scale - 1) / scale, (bounds.bottom + scale - 1) / scale});
  return IntersectRect(Rect{bounded.left * scale, bounded.top * scale, bounded.right * scale,
                            bounded.bottom * scale},
                       bounds);
}

bool IsIdentity(const cairo_matrix_t& m) {
  return m.xx == 1 && m.yx == 0 && m.xy == 0 && m.yy == 1 && m.x0 == 0 && m.y0 == 0;
}

bool HasDeviceOffset(cairo_surface_t* surface) {
  double x = 0;
  double y = 0;
  cairo_surface_get_device_offset(surface, &x, &y);
  return x != 0 || y != 0;
}

}  // namespace

std::optional<DirectTarget> DirectTargetOf(DrawingContextImpl& dc) {
  cairo_surface_t* surface = dc.surface;
  if (dc.borrowed || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return {};
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return {};
  cairo_matrix_t matrix;
  cairo_get_matrix(dc.cr, &matrix);
  if (!IsIdentity(matrix) || HasDeviceOffset(surface)) return {};
  // Cairo must finish any pending drawing before the memory is touched directly.
  cairo_surface_flush(surface);
  uint8_t* data = cairo_image_surface_get_data(surface);
  if (data == nullptr) return {};

  const int scale = dc.scale;
  const int deviceWidth = cairo_image_surface_get_width(surface);
  const int deviceHeight = cairo_image_surface_get_height(surface);
  Rect open{0, 0, deviceWidth, deviceHeight};
  // The clip is held in logical pixels, so it is scaled before it narrows the surface.
  if (dc.clip) open = ScaledWithin(*dc.clip, scale, open);
  return DirectTarget{surface, data, cairo_image_surface_get_stride(surface), scale, open};
}

Rect DeviceRect(const DirectTarget& target, const Rect& logical) {
  return ScaledWithin(logical, target.scale, target.open);
}

void FillDevice(const DirectTarget& target, const Rect& within, uint32_t pixel) {
  const Rect area = IntersectRect(within, target.open);
  if (area.IsEmpty()) return;
  for (int y = area.top; y < area.bottom; ++y) {
    uint32_t* row = TargetRow(target, y);
    std::fill(row + area.left, row + area.right, pixel);
  }
  MarkDirty(target, area);
}

void CopyOpaque(const DirectTarget& target, const Rect& within, const PixelRows& picture, int x,
                int y) {
  const Rect area = Landing(target, within, picture, x, y);
  if (area.IsEmpty()) return;
  for (int row = area.top; row < area.bottom; ++row) {
    const auto* from = reinterpret_cast<const uint32_t*>(SourceRow(picture, row - y));
    uint32_t* to = TargetRow(target, row);
    int column = area.left;
    // For columns 10 to 21 the blocks start at 10 and 14, and the scalar loop takes 18, 19 and 20.
    for (; column + kBlock <= area.right; column += kBlock) {
      StoreBlock(to + column, LoadBlock(from + (column - x)) | kOpaque);
    }
    for (; column < area.right; ++column) to[column] = from[column - x] | kOpaque;
  }
  MarkDirty(target, area);
}

void BlendOver(const DirectTarget& target, const Rect& within, const PixelRows& picture, int x,
               int y) {
  const Rect area = Landing(target, within, picture, x, y);
  if (area.IsEmpty()) return;
  for (int row = area.top; row < area.bottom; ++row) {
    const auto* from = reinterpret_cast<const uint32_t*>(SourceRow(picture, row - y));
    uint32_t* to = TargetRow(target, row);
    int column = area.left;
    // Artwork is mostly opaque or empty: whole blocks of either skip the arithmetic.
    for (; column + kBlock <= area.right; column += kBlock) {
      const Block block = LoadBlock(from + (column - x));
      // The AND reaches 0xFF000000 only when all four alpha bytes are 0xFF. The test below needs
      // whole pixels to be zero, not just their alpha, because colour with zero alpha still adds
      // to the destination.
      if ((block[0] & block[1] & block[2] & block[3]) >= kOpaque) {
        StoreBlock(to + column, block);
      } else if ((block[0] | block[1] | block[2] | block[3]) != 0) {
        StoreBlock(to + column, Over(block, LoadBlock(to + column)));
      }
    }
    for (; column < area.right; ++column) to[column] = Over(from[column - x], to[column]);
  }
  MarkDirty(target, area);
}

void BlendCoverage(const DirectTarget& target, const Rect& within, const PixelRows& coverage, int x,
                   int y, uint32_t pixel) {
  const Rect area = Landing(target, within, coverage, x, y);
  if (area.IsEmpty()) return;
  // With alpha at 255, scaling by the coverage yields a premultiplied source whose alpha is the
  // coverage itself. Red at coverage 128 becomes 0x80800000, and over opaque white gives
  // 0xFFFF7F7F.
  const uint32_t colour = pixel | kOpaque;
  const Block colours = Block{} + colour;
  for (int row = area.top; row < area.bottom; ++row) {
    const uint8_t* from = SourceRow(coverage, row - y);
    uint32_t* to = TargetRow(target, row);
    int column = area.left;
    // Most of a line's box is bare or fully covered.
    for (; column + kBlock <= area.right; column += kBlock) {
      const uint8_t* amounts = from + (column - x);
      uint32_t four = 0;
      // Four coverage bytes are tested at once; all ones and all zeros read the same in either
      // byte order.
      std::memcpy(&four, amounts, sizeof four);
      if (four == 0xFFFFFFFF) {
        StoreBlock(to + column, colours);
      } else if (four != 0) {
        const Block amount{amounts[0], amounts[1], amounts[2], amounts[3]};
        StoreBlock(to + column, Over(MultiplyChannels(colours, amount), LoadBlock(to + column)));
      }
    }
    for (; column < area.right; ++column) {
      const uint32_t amount = from[column - x];
      to[column] = Over(MultiplyChannels(colour, amount), to[column]);
    }
  }
  MarkDirty(target, area);
}

}  // namespace platform

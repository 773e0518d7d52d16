// The four bytes of one pixel of a Bitmap: blue, green, red, alpha.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Bitmap.h"

namespace images_test {

inline ptrdiff_t PixelOffset(const platform::Bitmap& bitmap, int x, int y) {
  return static_cast<ptrdiff_t>(y) * bitmap.Pitch() + static_cast<ptrdiff_t>(x) * 4;
}

inline uint8_t* PixelOf(platform::Bitmap& bitmap, int x, int y) {
  return bitmap.Pixels() + PixelOffset(bitmap, x, y);
}

inline const uint8_t* PixelOf(const platform::Bitmap& bitmap, int x, int y) {
  return bitmap.Pixels() + PixelOffset(bitmap, x, y);
}

}  // namespace images_test

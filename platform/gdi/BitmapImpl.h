// Private to the platform layer: the DIB section that stores a Bitmap's pixels, and the making of
// such sections, which the drawing context's own surfaces share.
#pragma once

#include <windows.h>

#include <cstdint>

namespace platform {

// A top-down 32-bit DIB section of width x height pixels, every byte 0, not selected into any
// device context; *bits receives its rows. Null when the system refuses the size.
HBITMAP NewDibSection(int width, int height, uint8_t** bits);

struct BitmapImpl {
  BitmapImpl(HBITMAP section, uint8_t* rows, int w, int h, bool alpha)
      : bitmap(section), bits(rows), width(w), height(h), hasAlpha(alpha) {}
  ~BitmapImpl() { DeleteObject(bitmap); }
  BitmapImpl(const BitmapImpl&) = delete;
  BitmapImpl& operator=(const BitmapImpl&) = delete;

  HBITMAP bitmap;  // owned
  // Blue, green, red, alpha; width * 4 bytes a row, the top row first. The fourth byte counts
  // only when hasAlpha.
  uint8_t* bits;
  int width;
  int height;
  bool hasAlpha;
};

}  // namespace platform

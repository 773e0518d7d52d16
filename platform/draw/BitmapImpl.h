// Private to the platform layer: the cairo image surface that stores a Bitmap's pixels.
#pragma once

#include <cairo.h>

namespace platform {

struct BitmapImpl {
  BitmapImpl(cairo_surface_t* imageSurface, bool alpha) : surface(imageSurface), hasAlpha(alpha) {}
  ~BitmapImpl() { cairo_surface_destroy(surface); }
  BitmapImpl(const BitmapImpl&) = delete;
  BitmapImpl& operator=(const BitmapImpl&) = delete;

  // CAIRO_FORMAT_ARGB32 when hasAlpha, else CAIRO_FORMAT_RGB24; blue, green, red, alpha bytes.
  cairo_surface_t* surface;  // owned
  bool hasAlpha;
};

}  // namespace platform

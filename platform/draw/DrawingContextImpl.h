// Private to the platform layer: the cairo surface behind a DrawingContext.
#pragma once

#include <cairo.h>

#include "platform/DrawingContext.h"

namespace platform {

struct DrawingContextImpl {
  DrawingContextImpl(cairo_surface_t* surface);
  ~DrawingContextImpl();
  DrawingContextImpl(const DrawingContextImpl&) = delete;
  DrawingContextImpl& operator=(const DrawingContextImpl&) = delete;

  cairo_surface_t* surface;  // owned (one reference)
  cairo_t* cr;               // owned
  const Font* font = nullptr;
  Colour textColor = 0;
  Pen pen;
  double penX = 0;
  double penY = 0;
};

}  // namespace platform

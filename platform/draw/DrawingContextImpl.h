// Private to the platform layer: the cairo surface behind a DrawingContext.
#pragma once

#include <cairo.h>

#include <optional>

#include "platform/DrawingContext.h"
#include "platform/Font.h"
#include "platform/draw/TextLayoutCache.h"

namespace platform {

struct DrawingContextImpl {
  explicit DrawingContextImpl(cairo_surface_t* surface);
  ~DrawingContextImpl();
  DrawingContextImpl(const DrawingContextImpl&) = delete;
  DrawingContextImpl& operator=(const DrawingContextImpl&) = delete;

  cairo_surface_t* surface;  // owned (one reference)
  cairo_t* cr;               // owned
  // Logical size, and device pixels per logical pixel: the surface's whole device scale.
  int width = 0;
  int height = 0;
  int scale = 1;
  const Font* font = nullptr;
  Colour textColor = 0;
  Pen pen;
  int penX = 0;
  int penY = 0;
  std::optional<Rect> clip;  // what ClipTo set, in logical pixels
  // Text is shown in this face while no font is selected.
  Font defaultFont{FontDescription{}};
  TextLayoutCache layouts;
};

}  // namespace platform

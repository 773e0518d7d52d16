// Private to the platform layer: the cairo surface behind a DrawingContext.
#pragma once

#include <cairo.h>

#include <optional>

#include "platform/DrawingContext.h"
#include "platform/Font.h"
#include "platform/draw/TextLayoutCache.h"

namespace platform {

struct DrawingContextImpl {
  // Owns surface.
  explicit DrawingContextImpl(cairo_surface_t* surface);
  // Draws through a context someone else owns, such as the one a toolkit hands to a paint, with
  // the origin at (originX, originY) of its user space; its state is put back at the end.
  DrawingContextImpl(cairo_t* borrowed, int width, int height, int originX, int originY);
  ~DrawingContextImpl();
  DrawingContextImpl(const DrawingContextImpl&) = delete;
  DrawingContextImpl& operator=(const DrawingContextImpl&) = delete;

  cairo_surface_t* surface;  // one reference
  cairo_t* cr;               // one reference
  bool borrowed = false;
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

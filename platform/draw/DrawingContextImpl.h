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
  int width = 0;
  int height = 0;
  const Font* font = nullptr;
  Colour textColor = 0;
  Pen pen;
  int penX = 0;
  int penY = 0;
  std::optional<Rect> clip;  // what ClipTo set, in surface pixels
  // Text is shown in this face while no font is selected.
  Font defaultFont{FontDescription{}};
  TextLayoutCache layouts;
};

}  // namespace platform

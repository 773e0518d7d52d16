// Private to the platform layer: the GDI device context behind a DrawingContext.
#pragma once

#include <windows.h>
// For UNICODE builds windows.h names DrawTextW DrawText; the context's own DrawText keeps its name.
#undef DrawText

#include <optional>

#include "platform/DrawingContext.h"
#include "platform/Font.h"
#include "platform/gdi/DeviceScale.h"

namespace platform {

// Device pixels per 96 logical ones: Windows' dots per inch (120 at 125 %, 144 at 150 %).
struct Dpi {
  int value = kLogicalDpi;
};

struct DrawingContextImpl {
  // An off-screen, top-down 32-bit DIB section of width x height logical pixels at scale (a scale
  // below 1 counts as 1), owned, filled with black.
  DrawingContextImpl(int width, int height, int scale);
  DrawingContextImpl(int width, int height, Dpi dpi);
  // Draws through a device context someone else owns, such as the one a paint hands over:
  // width x height logical pixels at scale, the origin at (originX, originY) logical pixels of
  // it. Its state is put back at the end.
  DrawingContextImpl(HDC borrowed, int width, int height, int scale, int originX, int originY);
  DrawingContextImpl(HDC borrowed, int width, int height, Dpi dpi, int originX, int originY);
  ~DrawingContextImpl();
  DrawingContextImpl(const DrawingContextImpl&) = delete;
  DrawingContextImpl& operator=(const DrawingContextImpl&) = delete;

  HDC dc = nullptr;
  bool borrowed = false;
  HBITMAP bitmap = nullptr;  // owned: the DIB section of an off-screen context
  HGDIOBJ previousBitmap = nullptr;
  uint8_t* bits = nullptr;  // the DIB section's rows, top row first; null when borrowed
  int stride = 0;
  int savedState = 0;  // SaveDC's answer for a borrowed context
  // Logical size, device pixels per 96 logical ones, and the origin on dc in logical pixels.
  int width = 0;
  int height = 0;
  int dpi = kLogicalDpi;
  int originX = 0;
  int originY = 0;
  const Font* font = nullptr;
  Colour textColor = 0;
  Pen pen;
  int penX = 0;
  int penY = 0;
  std::optional<Rect> clip;  // what ClipTo set, in logical pixels
  // The borrowed dc's own clip as it came, which ClipTo narrows and ResetClip puts back; null
  // when it had none. Owned.
  HRGN baseClip = nullptr;
  // Text is shown in this face while no font is selected.
  Font defaultFont{FontDescription{}};
};

}  // namespace platform

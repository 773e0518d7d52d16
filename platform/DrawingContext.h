// The drawing surface every paint goes through: a 32-bit image with the few operations the scene
// asks for, in logical pixels at any integer scale, and in a Windows window at its dpi. Fonts and
// bitmaps are borrowed, never owned.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Colour.h"
#include "platform/Rect.h"

namespace platform {

class Bitmap;
class Font;
struct DrawingContextImpl;

struct Pen {
  int Width = 1;
  Colour Color = 0;
};

class DrawingContext {
 public:
  // An off-screen surface of the given size, filled with black.
  DrawingContext(int width, int height);
  // width x height logical pixels, each scale x scale device pixels (a scale below 1 counts as
  // 1). Every operation takes logical coordinates and draws at full device resolution.
  DrawingContext(int width, int height, int scale);
  explicit DrawingContext(std::unique_ptr<DrawingContextImpl> impl);
  // An off-screen surface of width x height logical pixels at like's scale, filled with black,
  // of the kind that copies fastest into like: on an X server, one shared with the server, so
  // a copy needs no staging buffer of its own.
  DrawingContext(const DrawingContext& like, int width, int height);
  // Draws into area of target's surface, its origin at area's top-left corner, with nothing in
  // between. target outlives it and is not drawn on while it lives.
  DrawingContext(DrawingContext& target, const Rect& area);
  ~DrawingContext();
  DrawingContext(const DrawingContext&) = delete;
  DrawingContext& operator=(const DrawingContext&) = delete;

  int Width() const;
  int Height() const;
  // Device pixels per logical pixel along each axis: the target surface's device scale, in whole
  // pixels (rounded down) where a Windows window stands at a fractional one.
  int Scale() const;
  // The scale exactly, as device pixels per 96 logical ones: 96 times Scale() where it is whole,
  // Windows' dots per inch in its window (120 at 125 %, 144 at 150 %), where every edge rounds to
  // the nearer device pixel.
  int ScaleDpi() const;
  int DeviceWidth() const;
  int DeviceHeight() const;

  // Solid fill of exact pixels: the right column and the bottom row stay untouched.
  void FillRect(const Rect& rect, Colour colour);

  // Returns the font selected before; null selects the default face.
  const Font* SelectFont(const Font* font);
  const Font* SelectedFont() const;
  void SetTextColor(Colour colour);
  // One line of UTF-16 text laid out in rect by the TextFormat flags and clipped to rect.
  // Text never paints a background.
  void DrawText(std::u16string_view text, const Rect& rect, uint32_t format);

  // Returns the pen selected before.
  Pen SelectPen(const Pen& pen);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // Outline only, with the selected pen, from (left, top) to (right, bottom).
  void RoundRectOutline(const Rect& rect, int ellipseWidth, int ellipseHeight);

  // Stretches the whole bitmap over dest. A bitmap with alpha is taken as premultiplied and
  // composited source-over; one without is copied opaquely. constantAlpha scales the whole
  // picture. At scale 1 the stretch drops or repeats pixels without smoothing. Above scale 1 the
  // bitmap's double-size pixels are used where it has them, and the picture is smoothed
  // wherever its pixels do not land 1:1 on device pixels.
  void DrawBitmap(const Bitmap& bitmap, const Rect& dest, uint8_t constantAlpha);

  // Confines every later operation to rect, as a window confines a paint to the area being
  // repainted, until ResetClip.
  void ClipTo(const Rect& rect);
  void ResetClip();

  // Copies sourceRect of source to (destX, destY), replacing what was there.
  void CopyFrom(const DrawingContext& source, const Rect& sourceRect, int destX, int destY);

  // The top-left device pixel of a logical pixel: at scale 1 simply that pixel.
  Colour PixelAt(int x, int y) const;
  // One device pixel; 0 outside the surface.
  Colour DevicePixelAt(int x, int y) const;
  // The device pixels.
  bool WritePng(const std::string& path) const;

  DrawingContextImpl& Impl() { return *impl_; }
  const DrawingContextImpl& Impl() const { return *impl_; }

 private:
  std::unique_ptr<DrawingContextImpl> impl_;
};

}  // namespace platform

// The drawing context over cairo: exact-pixel fills, pen lines and outlines, text through Pango,
// bitmaps and copies, in logical pixels over a device-scaled surface. Every operation leaves the
// cairo state as it found it.
#include "platform/DrawingContext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Bitmap.h"
#include "platform/TextFormat.h"
#include "platform/draw/BitmapImpl.h"
#include "platform/draw/DrawingContextImpl.h"
#include "platform/draw/FontImpl.h"

namespace platform {
namespace {

// Brackets one operation with cairo_save and cairo_restore.
class SavedState {
 public:
  explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~SavedState() { cairo_restore(cr_); }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  cairo_t* cr_;
};

void SetSourceColour(cairo_t* cr, Colour colour) {
  cairo_set_source_rgb(cr, RedOf(colour) / 255.0, GreenOf(colour) / 255.0, BlueOf(colour) / 255.0);
}

// In doubles, so that no extreme rectangle overflows on the way to cairo.
void AddRect(cairo_t* cr, const Rect& rect) {
  cairo_rectangle(cr, rect.left, rect.top, static_cast<double>(rect.right) - rect.left,
                  static_cast<double>(rect.bottom) - rect.top);
}

int PenWidth(const Pen& pen) { return std::max(pen.Width, 1); }

// An odd pen is centred on a pixel's middle, an even one on its top-left corner, so that the
// edges of straight strokes fall on pixel boundaries.
double PenCentre(const Pen& pen) { return PenWidth(pen) % 2 == 1 ? 0.5 : 0.0; }

void PrepareStroke(cairo_t* cr, const Pen& pen) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cr, PenWidth(pen));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  SetSourceColour(cr, pen.Color);
}

// A quarter of the ellipse with radii rx, ry around (cx, cy), from angle `from` to `to`.
void AddCornerArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to) {
  cairo_matrix_t saved;
  cairo_get_matrix(cr, &saved);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, from, to);
  cairo_set_matrix(cr, &saved);
}

bool IsIdentity(const cairo_matrix_t& m) {
  return m.xx == 1 && m.yx == 0 && m.xy == 0 && m.yy == 1 && m.x0 == 0 && m.y0 == 0;
}

Rect ScaledRect(const Rect& rect, int scale) {
  return Rect{rect.left * scale, rect.top * scale, rect.right * scale, rect.bottom * scale};
}

// The whole device scale, which the surface carries for cairo; anything else counts as 1.
int DeviceScaleOf(cairo_surface_t* surface) {
  double x = 1;
  double y = 1;
  cairo_surface_get_device_scale(surface, &x, &y);
  const int scale = static_cast<int>(std::lround(x));
  return scale >= 1 && x == scale && y == scale ? scale : 1;
}

bool HasDeviceOffset(cairo_surface_t* surface) {
  double x = 0;
  double y = 0;
  cairo_surface_get_device_offset(surface, &x, &y);
  return x != 0 || y != 0;
}

// Fills are the scene's most frequent operation, and for the small rectangles of the board
// cairo's path machinery costs more than the pixels: on a plain image they are written
// directly. False where cairo has to do it.
bool FillPixels(DrawingContextImpl& dc, const Rect& rect, Colour colour) {
  cairo_surface_t* surface = dc.surface;
  if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
  cairo_matrix_t matrix;
  cairo_get_matrix(dc.cr, &matrix);
  if (!IsIdentity(matrix) || HasDeviceOffset(surface)) return false;
  cairo_surface_flush(surface);
  uint8_t* data = cairo_image_surface_get_data(surface);
  if (data == nullptr) return false;

  // Bounded in logical pixels first, so that scaling cannot overflow.
  const int scale = dc.scale;
  const int deviceWidth = cairo_image_surface_get_width(surface);
  const int deviceHeight = cairo_image_surface_get_height(surface);
  Rect logical = IntersectRect(
      rect, Rect{0, 0, (deviceWidth + scale - 1) / scale, (deviceHeight + scale - 1) / scale});
  if (dc.clip) logical = IntersectRect(logical, *dc.clip);
  const Rect area =
      IntersectRect(ScaledRect(logical, scale), Rect{0, 0, deviceWidth, deviceHeight});
  if (area.IsEmpty()) return true;
  const int stride = cairo_image_surface_get_stride(surface);
  const uint32_t pixel = 0xFF000000u | uint32_t{RedOf(colour)} << 16 |
                         uint32_t{GreenOf(colour)} << 8 | uint32_t{BlueOf(colour)};
  for (int y = area.top; y < area.bottom; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    std::fill(row + area.left, row + area.right, pixel);
  }
  cairo_surface_mark_dirty_rectangle(surface, area.left, area.top, area.Width(), area.Height());
  return true;
}

// A 32-bit image of width x height logical pixels at the given scale, for cairo to draw on in
// logical coordinates.
cairo_surface_t* NewScaledSurface(int width, int height, int scale) {
  const int s = std::max(scale, 1);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * s, height * s);
  cairo_surface_set_device_scale(surface, s, s);
  return surface;
}

// An image the target's backend copies from fastest; a plain one where it has none.
cairo_surface_t* NewSimilarSurface(cairo_surface_t* like, int width, int height, int scale) {
  const int s = std::max(scale, 1);
  cairo_surface_t* surface =
      cairo_surface_create_similar_image(like, CAIRO_FORMAT_ARGB32, width * s, height * s);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return NewScaledSurface(width, height, scale);
  }
  cairo_surface_set_device_scale(surface, s, s);
  return surface;
}

}  // namespace

DrawingContextImpl::DrawingContextImpl(cairo_surface_t* target)
    : surface(target), cr(cairo_create(target)), scale(DeviceScaleOf(target)) {
  // A fresh context's clip is the whole surface, whatever kind of surface it is.
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  width = static_cast<int>(x2 - x1);
  height = static_cast<int>(y2 - y1);
}

DrawingContextImpl::DrawingContextImpl(cairo_t* borrowedContext, int surfaceWidth,
                                       int surfaceHeight, int originX, int originY)
    : surface(cairo_surface_reference(cairo_get_target(borrowedContext))),
      cr(cairo_reference(borrowedContext)),
      borrowed(true),
      width(surfaceWidth),
      height(surfaceHeight),
      scale(DeviceScaleOf(surface)) {
  cairo_save(cr);
  cairo_translate(cr, originX, originY);
}

DrawingContextImpl::~DrawingContextImpl() {
  if (borrowed) cairo_restore(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

DrawingContext::DrawingContext(int width, int height) : DrawingContext(width, height, 1) {}

DrawingContext::DrawingContext(int width, int height, int scale)
    : impl_(std::make_unique<DrawingContextImpl>(NewScaledSurface(width, height, scale))) {
  SavedState saved(impl_->cr);
  cairo_set_source_rgb(impl_->cr, 0, 0, 0);
  cairo_paint(impl_->cr);
}

DrawingContext::DrawingContext(std::unique_ptr<DrawingContextImpl> impl) : impl_(std::move(impl)) {}

DrawingContext::DrawingContext(const DrawingContext& like, int width, int height)
    : impl_(std::make_unique<DrawingContextImpl>(
          NewSimilarSurface(like.impl_->surface, width, height, like.impl_->scale))) {
  SavedState saved(impl_->cr);
  cairo_set_source_rgb(impl_->cr, 0, 0, 0);
  cairo_paint(impl_->cr);
}

DrawingContext::DrawingContext(DrawingContext& target, const Rect& area)
    : impl_(std::make_unique<DrawingContextImpl>(target.impl_->cr, area.Width(), area.Height(),
                                                 area.left, area.top)) {}

DrawingContext::~DrawingContext() = default;

int DrawingContext::Width() const { return impl_->width; }

int DrawingContext::Height() const { return impl_->height; }

int DrawingContext::Scale() const { return impl_->scale; }

int DrawingContext::ScaleDpi() const { return impl_->scale * 96; }

int DrawingContext::DeviceWidth() const { return impl_->width * impl_->scale; }

int DrawingContext::DeviceHeight() const { return impl_->height * impl_->scale; }

void DrawingContext::FillRect(const Rect& rect, Colour colour) {
  if (rect.IsEmpty() || FillPixels(*impl_, rect, colour)) return;
  cairo_t* cr = impl_->cr;
  SavedState saved(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  SetSourceColour(cr, colour);
  AddRect(cr, rect);
  cairo_fill(cr);
}

const Font* DrawingContext::SelectFont(const Font* font) {
  const Font* previous = impl_->font;
  impl_->font = font;
  return previous;
}

const Font* DrawingContext::SelectedFont() const { return impl_->font; }

void DrawingContext::SetTextColor(Colour colour) { impl_->textColor = colour; }

void DrawingContext::DrawText(std::u16string_view text, const Rect& rect, uint32_t format) {
  if (text.empty() || rect.IsEmpty()) return;
  const Font& font = impl_->font != nullptr ? *impl_->font : impl_->defaultFont;
  const int scale = impl_->scale;
  const TextLayout& line = impl_->layouts.Get(text, font, scale);
  // The line is placed in device pixels. Whole pixels, truncated like the rest of the layout
  // arithmetic, keep the glyphs hinted.
  const Rect device = ScaledRect(rect, scale);
  int x = device.left;
  if (format & kTextCenter) x += (device.Width() - line.width) / 2;
  int y = device.top;
  if (format & kTextVCenter) y += (device.Height() - line.height) / 2;

  cairo_t* cr = impl_->cr;
  SavedState saved(cr);
  AddRect(cr, rect);
  cairo_clip(cr);
  SetSourceColour(cr, impl_->textColor);
  // The mask carries the same device scale, so its pixels land 1:1 on the surface's.
  cairo_mask_surface(cr, line.mask.get(), static_cast<double>(x + line.maskX) / scale,
                     static_cast<double>(y + line.maskY) / scale);
}

Pen DrawingContext::SelectPen(const Pen& pen) {
  const Pen previous = impl_->pen;
  impl_->pen = pen;
  return previous;
}

void DrawingContext::MoveTo(int x, int y) {
  impl_->penX = x;
  impl_->penY = y;
}

// The pen is a square of w x w pixels, w its width (at least 1): around the pixel (px, py) it
// covers columns px - w/2 .. px + (w-1)/2 and the same rows. A line covers that square at every
// point from its start to its end, both included: a 7-pixel line from (x, y0) down to (x, y1)
// covers columns x-3..x+3 and rows y0-3..y1+3. Slanted lines follow the same square-ended shape
// as closely as whole pixels allow.
void DrawingContext::LineTo(int x, int y) {
  const Pen& pen = impl_->pen;
  const int fromX = impl_->penX;
  const int fromY = impl_->penY;
  impl_->penX = x;
  impl_->penY = y;
  if (fromX == x || fromY == y) {
    const int width = PenWidth(pen);
    FillRect(
        Rect{std::min(fromX, x) - width / 2, std::min(fromY, y) - width / 2,
             std::max(fromX, x) + (width - 1) / 2 + 1, std::max(fromY, y) + (width - 1) / 2 + 1},
        pen.Color);
    return;
  }
  cairo_t* cr = impl_->cr;
  const double centre = PenCentre(pen);
  SavedState saved(cr);
  PrepareStroke(cr, pen);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_move_to(cr, fromX + centre, fromY + centre);
  cairo_line_to(cr, x + centre, y + centre);
  cairo_stroke(cr);
}

// The outline runs through the middle of the pixels in column left and right - 1 and in rows
// top and bottom - 1, so a 1-pixel pen stays inside rect; a wider pen grows around it. Each
// corner is a quarter of an ellipse whose box is ellipseWidth x ellipseHeight pixels.
void DrawingContext::RoundRectOutline(const Rect& rect, int ellipseWidth, int ellipseHeight) {
  if (rect.IsEmpty()) return;
  const Pen& pen = impl_->pen;
  const double centre = PenCentre(pen);
  const double left = rect.left + centre;
  const double top = rect.top + centre;
  const double right = rect.right - 1 + centre;
  const double bottom = rect.bottom - 1 + centre;
  const double rx = std::clamp((ellipseWidth - 1) / 2.0, 0.0, (right - left) / 2);
  const double ry = std::clamp((ellipseHeight - 1) / 2.0, 0.0, (bottom - top) / 2);

  cairo_t* cr = impl_->cr;
  SavedState saved(cr);
  PrepareStroke(cr, pen);
  cairo_new_path(cr);
  if (rx > 0 && ry > 0) {
    constexpr double kQuarter = 1.5707963267948966;
    AddCornerArc(cr, right - rx, top + ry, rx, ry, -kQuarter, 0);
    AddCornerArc(cr, right - rx, bottom - ry, rx, ry, 0, kQuarter);
    AddCornerArc(cr, left + rx, bottom - ry, rx, ry, kQuarter, 2 * kQuarter);
    AddCornerArc(cr, left + rx, top + ry, rx, ry, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
  } else {
    cairo_rectangle(cr, left, top, right - left, bottom - top);
  }
  cairo_stroke(cr);
}

void DrawingContext::DrawBitmap(const Bitmap& bitmap, const Rect& dest, uint8_t constantAlpha) {
  if (bitmap.IsEmpty() || dest.IsEmpty()) return;
  const int scale = impl_->scale;
  const Bitmap* doubleSize = bitmap.DoubleSize();
  const bool useDouble = scale >= 2 && doubleSize != nullptr && !doubleSize->IsEmpty();
  const BitmapImpl& picture = *(useDouble ? doubleSize : &bitmap)->Impl();
  const int width = cairo_image_surface_get_width(picture.surface);
  const int height = cairo_image_surface_get_height(picture.surface);
  if (width <= 0 || height <= 0) return;
  const bool oneToOne = static_cast<double>(dest.right - dest.left) * scale == width &&
                        static_cast<double>(dest.bottom - dest.top) * scale == height;

  cairo_t* cr = impl_->cr;
  SavedState saved(cr);
  AddRect(cr, dest);
  cairo_clip(cr);
  cairo_translate(cr, dest.left, dest.top);
  cairo_scale(cr, (static_cast<double>(dest.right) - dest.left) / width,
              (static_cast<double>(dest.bottom) - dest.top) / height);
  cairo_set_source_surface(cr, picture.surface, 0, 0);
  cairo_pattern_t* source = cairo_get_source(cr);
  if (scale == 1 || oneToOne) {
    cairo_pattern_set_filter(source, CAIRO_FILTER_NEAREST);
  } else {
    // Padding keeps the smoothed edges opaque instead of fading them into nothing.
    cairo_pattern_set_filter(source, CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
  }
  // A picture without alpha replaces what is there; with constant alpha it is mixed in by it.
  cairo_set_operator(cr, picture.hasAlpha ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
  if (constantAlpha == 255) {
    cairo_paint(cr);
  } else {
    cairo_paint_with_alpha(cr, constantAlpha / 255.0);
  }
}

// Every operation brackets its own changes with cairo_save and cairo_restore, so this clip
// stays under them until it is reset.
void DrawingContext::ClipTo(const Rect& rect) {
  cairo_reset_clip(impl_->cr);
  AddRect(impl_->cr, rect);
  cairo_clip(impl_->cr);
  impl_->clip = rect;
}

void DrawingContext::ResetClip() {
  cairo_reset_clip(impl_->cr);
  impl_->clip.reset();
}

// Only the part of sourceRect that lies on the source is copied.
void DrawingContext::CopyFrom(const DrawingContext& source, const Rect& sourceRect, int destX,
                              int destY) {
  const Rect from = IntersectRect(sourceRect, Rect{0, 0, source.Width(), source.Height()});
  if (from.IsEmpty()) return;
  const int x = destX + (from.left - sourceRect.left);
  const int y = destY + (from.top - sourceRect.top);

  cairo_t* cr = impl_->cr;
  SavedState saved(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, source.impl_->surface, x - from.left, y - from.top);
  AddRect(cr, Rect{x, y, x + from.Width(), y + from.Height()});
  cairo_fill(cr);
}

Colour DrawingContext::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  return DevicePixelAt(x * impl_->scale, y * impl_->scale);
}

// The stored colour of one pixel; premultiplied where the surface is not opaque.
Colour DrawingContext::DevicePixelAt(int x, int y) const {
  cairo_surface_t* surface = impl_->surface;
  if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return 0;
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return 0;
  if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) ||
      y >= cairo_image_surface_get_height(surface)) {
    return 0;
  }
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (data == nullptr) return 0;
  uint32_t pixel = 0;
  std::memcpy(&pixel,
              data + static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(surface) +
                  static_cast<ptrdiff_t>(x) * 4,
              sizeof pixel);
  return Rgb(static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
             static_cast<uint8_t>(pixel));
}

bool DrawingContext::WritePng(const std::string& path) const {
  return cairo_surface_write_to_png(impl_->surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform

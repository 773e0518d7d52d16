// The drawing context over GDI: exact-pixel fills, pen lines and outlines, text through
// DrawTextW, pictures through AlphaBlend and plain copies, in logical pixels over a DIB section
// or a borrowed device context. Every operation puts back what it selected into the dc.
#include "platform/DrawingContext.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/TextFormat.h"
#include "platform/Utf8.h"
#include "platform/gdi/BitmapImpl.h"
#include "platform/gdi/DrawingContextImpl.h"
#include "platform/gdi/FontImpl.h"
#include "platform/gdi/PictureDecoder.h"

namespace platform {
namespace {

// GDI's coordinates hold 27 bits; anything further out is as good as off the surface.
constexpr int64_t kFar = int64_t{1} << 26;

int Clamped(int64_t value) { return static_cast<int>(std::clamp(value, -kFar, kFar)); }

// Colour and COLORREF share one layout: red in the low byte.
COLORREF ColorRef(Colour colour) { return colour & 0x00FFFFFFu; }

int PenWidth(const Pen& pen) { return std::max(pen.Width, 1); }

// A logical coordinate of dc as a device one, at its origin and scale.
int DeviceX(const DrawingContextImpl& dc, int64_t x) {
  return Clamped(DeviceEdge(x + dc.originX, dc.dpi));
}
int DeviceY(const DrawingContextImpl& dc, int64_t y) {
  return Clamped(DeviceEdge(y + dc.originY, dc.dpi));
}

RECT ToDevice(const DrawingContextImpl& dc, const Rect& r) {
  return RECT{DeviceX(dc, r.left), DeviceY(dc, r.top), DeviceX(dc, r.right), DeviceY(dc, r.bottom)};
}

// Selects an object into a dc for one operation and puts the previous one back.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selected() { SelectObject(dc_, previous_); }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// A memory dc holding a picture's section, to copy or blend from.
class SourceDc {
 public:
  SourceDc(HDC like, HBITMAP bitmap)
      : dc_(CreateCompatibleDC(like)), previous_(SelectObject(dc_, bitmap)) {}
  ~SourceDc() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  SourceDc(const SourceDc&) = delete;
  SourceDc& operator=(const SourceDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// A pen object for one operation: geometric, so that its width counts in device pixels and its
// square ends reach past the end points as the pen's square does.
class GeometricPen {
 public:
  GeometricPen(Colour colour, int width, DWORD style) {
    LOGBRUSH brush{BS_SOLID, ColorRef(colour), 0};
    pen_ = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_JOIN_MITER | style, static_cast<DWORD>(width),
                        &brush, 0, nullptr);
  }
  ~GeometricPen() { DeleteObject(pen_); }
  GeometricPen(const GeometricPen&) = delete;
  GeometricPen& operator=(const GeometricPen&) = delete;
  HPEN Get() const { return pen_; }

 private:
  HPEN pen_;
};

void Fill(HDC dc, const RECT& area, Colour colour) {
  const COLORREF previous = SetDCBrushColor(dc, ColorRef(colour));
  ::FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  SetDCBrushColor(dc, previous);
}

// One picture onto dest without smoothing: blended when it has alpha or is faded, else copied.
void Blit(HDC dc, const RECT& dest, HDC source, int sourceWidth, int sourceHeight, bool hasAlpha,
          uint8_t constantAlpha) {
  const int width = dest.right - dest.left;
  const int height = dest.bottom - dest.top;
  if (hasAlpha || constantAlpha != 255) {
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, constantAlpha,
                              static_cast<BYTE>(hasAlpha ? AC_SRC_ALPHA : 0)};
    AlphaBlend(dc, dest.left, dest.top, width, height, source, 0, 0, sourceWidth, sourceHeight,
               blend);
  } else if (width == sourceWidth && height == sourceHeight) {
    BitBlt(dc, dest.left, dest.top, width, height, source, 0, 0, SRCCOPY);
  } else {
    // Whole pixels dropped or repeated, never mixed.
    const int previous = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, dest.left, dest.top, width, height, source, 0, 0, sourceWidth, sourceHeight,
               SRCCOPY);
    SetStretchBltMode(dc, previous);
  }
}

// What each device pixel of a stretch over `span` pixels takes from a picture `size` pixels long:
// drawn larger, the two nearest source pixels, centres meeting centres (edge pixels go on past
// the edges, so the edges stay as opaque as the picture); drawn smaller, every source pixel its
// footprint covers, by how much it covers, so no pixel is skipped and nothing aliases.
class Footprints {
 public:
  Footprints(int from, int count, int span, int size) {
    starts_.reserve(static_cast<size_t>(count) + 1);
    for (int at = from; at < from + count; ++at) {
      starts_.push_back(taps_.size());
      if (span >= size) {
        const double position = std::clamp((at + 0.5) * size / span - 0.5, 0.0, size - 1.0);
        const int lower = static_cast<int>(position);
        const double share = position - lower;
        taps_.push_back(Tap{lower, 1.0 - share});
        if (share > 0) taps_.push_back(Tap{std::min(lower + 1, size - 1), share});
      } else {
        const double begin = static_cast<double>(at) * size / span;
        const double end = static_cast<double>(at + 1) * size / span;
        const double scale = static_cast<double>(span) / size;
        for (int pixel = static_cast<int>(begin); pixel < end && pixel < size; ++pixel) {
          const double covered = std::min<double>(end, pixel + 1) - std::max<double>(begin, pixel);
          if (covered > 0) taps_.push_back(Tap{pixel, covered * scale});
        }
      }
    }
    starts_.push_back(taps_.size());
  }

  struct Tap {
    int index;
    double weight;
  };
  // The taps of the i-th device pixel of the run.
  const Tap* begin(size_t i) const { return taps_.data() + starts_[i]; }
  const Tap* end(size_t i) const { return taps_.data() + starts_[i + 1]; }

 private:
  std::vector<Tap> taps_;
  std::vector<size_t> starts_;
};

// The part `visible` of a picture drawn over dest, as a section of its own in device pixels;
// GDI's own stretches only drop or repeat pixels. Premultiplied pixels mix as they are.
HBITMAP Resampled(const BitmapImpl& picture, const RECT& dest, const RECT& visible) {
  uint8_t* out = nullptr;
  const int width = visible.right - visible.left;
  const int height = visible.bottom - visible.top;
  HBITMAP section = NewDibSection(width, height, &out);
  if (section == nullptr) return nullptr;
  const Footprints columns(visible.left - dest.left, width, dest.right - dest.left, picture.width);
  const Footprints rows(visible.top - dest.top, height, dest.bottom - dest.top, picture.height);
  // One source row's worth, mixed down from the rows a device row takes.
  std::vector<double> mixed(static_cast<size_t>(picture.width) * 4);
  for (int y = 0; y < height; ++y) {
    std::fill(mixed.begin(), mixed.end(), 0.0);
    for (const auto* tap = rows.begin(y); tap != rows.end(y); ++tap) {
      const uint8_t* source = picture.bits + static_cast<ptrdiff_t>(tap->index) * picture.width * 4;
      for (size_t i = 0; i < mixed.size(); ++i) mixed[i] += source[i] * tap->weight;
    }
    uint8_t* target = out + static_cast<ptrdiff_t>(y) * width * 4;
    for (int x = 0; x < width; ++x) {
      double pixel[4] = {0, 0, 0, 0};
      for (const auto* tap = columns.begin(x); tap != columns.end(x); ++tap) {
        for (int c = 0; c < 4; ++c)
          pixel[c] += mixed[static_cast<size_t>(tap->index) * 4 + c] * tap->weight;
      }
      for (const double value : pixel) {
        *target++ = static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
      }
    }
  }
  return section;
}

// Device pixels of an odd pen sit on a pixel, an even one between two, as the pen's square
// around (x, y) covers x - w/2 .. x + (w-1)/2: this is the square's middle in device pixels.
int PenCentre(int logical, int origin, int width, int dpi) {
  const int64_t from = DeviceEdge(int64_t{logical} + origin - width / 2, dpi);
  const int64_t to = DeviceEdge(int64_t{logical} + origin + (width - 1) / 2 + 1, dpi);
  return Clamped((from + to) / 2);
}

// Fills every pixel of rows whose bytes are blue, green, red and anything, as opaque.
std::vector<uint8_t> OpaqueRows(const uint8_t* rows, int width, int height) {
  std::vector<uint8_t> pixels(rows, rows + static_cast<ptrdiff_t>(width) * height * 4);
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0xFF;
  return pixels;
}

bool EncodePng(const std::wstring& path, const uint8_t* rows, int width, int height) {
  IWICImagingFactory* factory = ImagingFactory();
  if (factory == nullptr || width <= 0 || height <= 0) return false;
  ComRef<IWICStream> stream;
  ComRef<IWICBitmapEncoder> encoder;
  ComRef<IWICBitmapFrameEncode> frame;
  ComRef<IPropertyBag2> options;
  if (FAILED(factory->CreateStream(stream.Out())) ||
      FAILED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE))) {
    return false;
  }
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
  const std::vector<uint8_t> pixels = OpaqueRows(rows, width, height);
  const bool written =
      SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out())) &&
      SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
      SUCCEEDED(encoder->CreateNewFrame(frame.Out(), options.Out())) &&
      SUCCEEDED(frame->Initialize(options.Get())) &&
      SUCCEEDED(frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height))) &&
      SUCCEEDED(frame->SetPixelFormat(&format)) &&
      IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA) &&
      SUCCEEDED(frame->WritePixels(static_cast<UINT>(height), static_cast<UINT>(width) * 4,
                                   static_cast<UINT>(pixels.size()),
                                   const_cast<BYTE*>(pixels.data()))) &&
      SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
  frame.Reset();
  encoder.Reset();
  stream.Reset();
  // Half a file is no picture; the stream has let go of it by now.
  if (!written) DeleteFileW(path.c_str());
  return written;
}

}  // namespace

DrawingContextImpl::DrawingContextImpl(int w, int h, int s)
    : DrawingContextImpl(w, h, Dpi{std::max(s, 1) * kLogicalDpi}) {}

DrawingContextImpl::DrawingContextImpl(int w, int h, Dpi d)
    : dc(CreateCompatibleDC(nullptr)),
      width(std::max(w, 0)),
      height(std::max(h, 0)),
      dpi(std::max(d.value, kLogicalDpi)) {
  const int deviceWidth = static_cast<int>(DeviceEdge(width, dpi));
  // A new section is all zero bytes: black.
  bitmap = NewDibSection(deviceWidth, static_cast<int>(DeviceEdge(height, dpi)), &bits);
  if (bitmap != nullptr) previousBitmap = SelectObject(dc, bitmap);
  stride = deviceWidth * 4;
}

DrawingContextImpl::DrawingContextImpl(HDC borrowedDc, int w, int h, int s, int x, int y)
    : DrawingContextImpl(borrowedDc, w, h, Dpi{std::max(s, 1) * kLogicalDpi}, x, y) {}

DrawingContextImpl::DrawingContextImpl(HDC borrowedDc, int w, int h, Dpi d, int x, int y)
    : dc(borrowedDc),
      borrowed(true),
      savedState(SaveDC(borrowedDc)),
      width(w),
      height(h),
      dpi(std::max(d.value, kLogicalDpi)),
      originX(x),
      originY(y) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  if (GetClipRgn(dc, region) == 1) {
    baseClip = region;
  } else {
    DeleteObject(region);
  }
}

DrawingContextImpl::~DrawingContextImpl() {
  if (borrowed) {
    RestoreDC(dc, savedState);
    if (baseClip != nullptr) DeleteObject(baseClip);
    return;
  }
  if (bitmap != nullptr) {
    SelectObject(dc, previousBitmap);
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
}

DrawingContext::DrawingContext(int width, int height) : DrawingContext(width, height, 1) {}

DrawingContext::DrawingContext(int width, int height, int scale)
    : impl_(std::make_unique<DrawingContextImpl>(width, height, scale)) {}

DrawingContext::DrawingContext(std::unique_ptr<DrawingContextImpl> impl) : impl_(std::move(impl)) {}

// A DIB section is what a window's dc copies from fastest, with no conversion on the way.
DrawingContext::DrawingContext(const DrawingContext& like, int width, int height)
    : impl_(std::make_unique<DrawingContextImpl>(width, height, Dpi{like.impl_->dpi})) {}

DrawingContext::DrawingContext(DrawingContext& target, const Rect& area)
    : impl_(std::make_unique<DrawingContextImpl>(
          target.impl_->dc, area.Width(), area.Height(), Dpi{target.impl_->dpi},
          target.impl_->originX + area.left, target.impl_->originY + area.top)) {}

DrawingContext::~DrawingContext() = default;

int DrawingContext::Width() const { return impl_->width; }

int DrawingContext::Height() const { return impl_->height; }

int DrawingContext::Scale() const { return impl_->dpi / kLogicalDpi; }

int DrawingContext::ScaleDpi() const { return impl_->dpi; }

int DrawingContext::DeviceWidth() const {
  return static_cast<int>(DeviceEdge(impl_->width, impl_->dpi));
}

int DrawingContext::DeviceHeight() const {
  return static_cast<int>(DeviceEdge(impl_->height, impl_->dpi));
}

// GDI's own fill leaves the right column and the bottom row out, as the contract says.
void DrawingContext::FillRect(const Rect& rect, Colour colour) {
  if (rect.IsEmpty()) return;
  Fill(impl_->dc, ToDevice(*impl_, rect), colour);
}

const Font* DrawingContext::SelectFont(const Font* font) {
  const Font* previous = impl_->font;
  impl_->font = font;
  return previous;
}

const Font* DrawingContext::SelectedFont() const { return impl_->font; }

void DrawingContext::SetTextColor(Colour colour) { impl_->textColor = colour; }

// The format's flags are GDI's own; the text is always one line, and an ampersand is a letter.
void DrawingContext::DrawText(std::u16string_view text, const Rect& rect, uint32_t format) {
  if (text.empty() || rect.IsEmpty()) return;
  const Font& font = impl_->font != nullptr ? *impl_->font : impl_->defaultFont;
  HFONT hfont = font.Impl().At(impl_->dpi);
  if (hfont == nullptr) return;
  // Through UTF-8 and back, so that a lone surrogate shows as U+FFFD and U+0000 ends the text,
  // as on every system.
  const std::u16string line = FromUtf8(ToUtf8(text));
  if (line.empty()) return;
  HDC dc = impl_->dc;
  RECT area = ToDevice(*impl_, rect);
  const Selected selected(dc, hfont);
  const int mode = SetBkMode(dc, TRANSPARENT);
  const COLORREF colour = ::SetTextColor(dc, ColorRef(impl_->textColor));
  const UINT flags = (format & (DT_CENTER | DT_VCENTER)) | DT_SINGLELINE | DT_NOPREFIX;
  DrawTextW(dc, reinterpret_cast<const wchar_t*>(line.data()), static_cast<int>(line.size()), &area,
            flags);
  ::SetTextColor(dc, colour);
  SetBkMode(dc, mode);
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
// point from its start to its end, both included. Straight lines are those squares' exact
// pixels; slanted ones follow the same square-ended shape as closely as GDI's pen draws it.
void DrawingContext::LineTo(int x, int y) {
  const Pen& pen = impl_->pen;
  const int fromX = impl_->penX;
  const int fromY = impl_->penY;
  impl_->penX = x;
  impl_->penY = y;
  const int width = PenWidth(pen);
  if (fromX == x || fromY == y) {
    FillRect(
        Rect{std::min(fromX, x) - width / 2, std::min(fromY, y) - width / 2,
             std::max(fromX, x) + (width - 1) / 2 + 1, std::max(fromY, y) + (width - 1) / 2 + 1},
        pen.Color);
    return;
  }
  const DrawingContextImpl& d = *impl_;
  const GeometricPen gdiPen(pen.Color, DeviceLength(width, d.dpi), PS_ENDCAP_SQUARE);
  const Selected selected(d.dc, gdiPen.Get());
  POINT previous{};
  MoveToEx(d.dc, PenCentre(fromX, d.originX, width, d.dpi),
           PenCentre(fromY, d.originY, width, d.dpi), &previous);
  ::LineTo(d.dc, PenCentre(x, d.originX, width, d.dpi), PenCentre(y, d.originY, width, d.dpi));
  MoveToEx(d.dc, previous.x, previous.y, nullptr);
}

// The outline runs through the middle of the pixels in column left and right - 1 and in rows
// top and bottom - 1, so a 1-pixel pen stays inside rect; a wider pen grows around it. Each
// corner is a quarter of an ellipse whose box is ellipseWidth x ellipseHeight pixels. Square
// corners are four exact fills; round ones GDI's RoundRect with a pen kept inside the box the
// stroke covers.
void DrawingContext::RoundRectOutline(const Rect& rect, int ellipseWidth, int ellipseHeight) {
  if (rect.IsEmpty()) return;
  const Pen& pen = impl_->pen;
  const int w = PenWidth(pen);
  const Rect outer{rect.left - w / 2, rect.top - w / 2, rect.right + (w - 1) / 2,
                   rect.bottom + (w - 1) / 2};
  // Radii on the stroke's middle line, as wide as the rectangle allows.
  const double rx = std::clamp((ellipseWidth - 1) / 2.0, 0.0, (rect.Width() - 1) / 2.0);
  const double ry = std::clamp((ellipseHeight - 1) / 2.0, 0.0, (rect.Height() - 1) / 2.0);
  if (rx <= 0 || ry <= 0) {
    const Rect inner{outer.left + w, outer.top + w, outer.right - w, outer.bottom - w};
    if (inner.IsEmpty()) {
      FillRect(outer, pen.Color);
      return;
    }
    FillRect(Rect{outer.left, outer.top, outer.right, inner.top}, pen.Color);
    FillRect(Rect{outer.left, inner.bottom, outer.right, outer.bottom}, pen.Color);
    FillRect(Rect{outer.left, inner.top, inner.left, inner.bottom}, pen.Color);
    FillRect(Rect{inner.right, inner.top, outer.right, inner.bottom}, pen.Color);
    return;
  }
  const DrawingContextImpl& d = *impl_;
  const RECT box = ToDevice(d, outer);
  const GeometricPen gdiPen(pen.Color, DeviceLength(w, d.dpi), PS_INSIDEFRAME);
  const Selected selectedPen(d.dc, gdiPen.Get());
  const Selected selectedBrush(d.dc, GetStockObject(NULL_BRUSH));
  RoundRect(d.dc, box.left, box.top, box.right, box.bottom,
            static_cast<int>(std::lround((2 * rx + w) * d.dpi / kLogicalDpi)),
            static_cast<int>(std::lround((2 * ry + w) * d.dpi / kLogicalDpi)));
}

void DrawingContext::DrawBitmap(const Bitmap& bitmap, const Rect& dest, uint8_t constantAlpha) {
  if (bitmap.IsEmpty() || dest.IsEmpty()) return;
  const DrawingContextImpl& d = *impl_;
  const Bitmap* doubleSize = bitmap.DoubleSize();
  // Above 1x the double-size pixels are drawn down to the scale, never the single ones up.
  const bool useDouble = d.dpi > kLogicalDpi && doubleSize != nullptr && !doubleSize->IsEmpty();
  const BitmapImpl& picture = *(useDouble ? doubleSize : &bitmap)->Impl();
  const RECT device = ToDevice(d, dest);
  const bool oneToOne =
      device.right - device.left == picture.width && device.bottom - device.top == picture.height;
  if (d.dpi == kLogicalDpi || oneToOne) {
    const SourceDc source(d.dc, picture.bitmap);
    Blit(d.dc, device, source.Get(), picture.width, picture.height, picture.hasAlpha,
         constantAlpha);
    return;
  }
  // Only what can show is smoothed: the stretch may reach far beyond the surface.
  RECT clip{};
  RECT visible{};
  if (GetClipBox(d.dc, &clip) == ERROR || !IntersectRect(&visible, &clip, &device)) return;
  HBITMAP smoothed = Resampled(picture, device, visible);
  if (smoothed == nullptr) return;
  {
    const SourceDc source(d.dc, smoothed);
    Blit(d.dc, visible, source.Get(), visible.right - visible.left, visible.bottom - visible.top,
         picture.hasAlpha, constantAlpha);
  }
  DeleteObject(smoothed);
}

// GDI keeps the clip in the dc until it is changed; a borrowed dc's own clip stays beneath.
void DrawingContext::ClipTo(const Rect& rect) {
  SelectClipRgn(impl_->dc, impl_->baseClip);
  const RECT area = rect.IsEmpty() ? RECT{} : ToDevice(*impl_, rect);
  IntersectClipRect(impl_->dc, area.left, area.top, area.right, area.bottom);
  impl_->clip = rect;
}

void DrawingContext::ResetClip() {
  SelectClipRgn(impl_->dc, impl_->baseClip);
  impl_->clip.reset();
}

// Only the part of sourceRect that lies on the source is copied.
void DrawingContext::CopyFrom(const DrawingContext& source, const Rect& sourceRect, int destX,
                              int destY) {
  const Rect from = IntersectRect(sourceRect, Rect{0, 0, source.Width(), source.Height()});
  if (from.IsEmpty()) return;
  const int x = destX + (from.left - sourceRect.left);
  const int y = destY + (from.top - sourceRect.top);
  const RECT to = ToDevice(*impl_, Rect{x, y, x + from.Width(), y + from.Height()});
  const RECT in = ToDevice(*source.impl_, from);
  HDC dc = impl_->dc;
  if (source.impl_->dpi == impl_->dpi) {
    // Rounded apart, the two may differ by a device pixel: the smaller is copied.
    BitBlt(dc, to.left, to.top, std::min(to.right - to.left, in.right - in.left),
           std::min(to.bottom - to.top, in.bottom - in.top), source.impl_->dc, in.left, in.top,
           SRCCOPY);
    return;
  }
  const int previous = SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, source.impl_->dc, in.left,
             in.top, in.right - in.left, in.bottom - in.top, SRCCOPY);
  SetStretchBltMode(dc, previous);
}

Colour DrawingContext::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  return DevicePixelAt(static_cast<int>(DeviceEdge(x, impl_->dpi)),
                       static_cast<int>(DeviceEdge(y, impl_->dpi)));
}

// From the section's memory once GDI has finished what it queued; a borrowed dc is asked.
Colour DrawingContext::DevicePixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= DeviceWidth() || y >= DeviceHeight()) return 0;
  const DrawingContextImpl& d = *impl_;
  if (d.bits != nullptr) {
    GdiFlush();
    const uint8_t* pixel = d.bits + static_cast<ptrdiff_t>(y) * d.stride + ptrdiff_t{x} * 4;
    return Rgb(pixel[2], pixel[1], pixel[0]);
  }
  if (!d.borrowed) return 0;
  const COLORREF colour = GetPixel(d.dc, DeviceX(d, 0) + x, DeviceY(d, 0) + y);
  return colour == CLR_INVALID ? 0 : colour & 0x00FFFFFFu;
}

// GDI leaves the fourth byte of what it draws 0, so every pixel is written opaque.
bool DrawingContext::WritePng(const std::string& path) const {
  const std::u16string wide16 = FromUtf8(path);
  const std::wstring wide(wide16.begin(), wide16.end());
  const DrawingContextImpl& d = *impl_;
  const int width = DeviceWidth();
  const int height = DeviceHeight();
  if (d.bits != nullptr) {
    GdiFlush();
    return EncodePng(wide, d.bits, width, height);
  }
  // A borrowed dc's pixels are copied out first.
  uint8_t* rows = nullptr;
  HBITMAP copy = NewDibSection(width, height, &rows);
  if (copy == nullptr) return false;
  {
    const SourceDc target(d.dc, copy);
    BitBlt(target.Get(), 0, 0, width, height, d.dc, DeviceX(d, 0), DeviceY(d, 0), SRCCOPY);
  }
  GdiFlush();
  const bool written = EncodePng(wide, rows, width, height);
  DeleteObject(copy);
  return written;
}

}  // namespace platform

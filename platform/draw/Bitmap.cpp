// Decodes PNG, JPEG and GIF files with gdk-pixbuf into the cairo image surface behind a Bitmap,
// and keeps a picture's double-size pixels beside it.
#include "platform/Bitmap.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>
#include <utility>

#include "platform/PictureFile.h"
#include "platform/draw/BitmapImpl.h"
#include "platform/draw/PictureDecoder.h"

namespace platform {
namespace {

// Through GLib rather than a C++ stream, whose first use sets up the whole locale machinery: a
// few hundred kilobytes of the C++ runtime touched at start for one read.
std::string ReadFile(const std::string& path) {
  gchar* contents = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(path.c_str(), &contents, &length, nullptr)) return {};
  std::string data(contents, length);
  g_free(contents);
  return data;
}

const char* DecoderName(PictureKind kind) {
  return kind == PictureKind::Png ? "png" : kind == PictureKind::Jpeg ? "jpeg" : "gif";
}

// Straight alpha is kept: PremultiplyAlpha converts later, for the pictures that need it.
std::unique_ptr<BitmapImpl> ToSurface(GdkPixbuf* pixbuf, bool withAlpha) {
  const int width = gdk_pixbuf_get_width(pixbuf);
  const int height = gdk_pixbuf_get_height(pixbuf);
  cairo_surface_t* surface = cairo_image_surface_create(
      withAlpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  uint8_t* destination = cairo_image_surface_get_data(surface);
  const int pitch = cairo_image_surface_get_stride(surface);
  const guint8* source = gdk_pixbuf_read_pixels(pixbuf);
  const int sourcePitch = gdk_pixbuf_get_rowstride(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  for (int y = 0; y < height; ++y) {
    const guint8* in = source + static_cast<ptrdiff_t>(y) * sourcePitch;
    uint8_t* out = destination + static_cast<ptrdiff_t>(y) * pitch;
    for (int x = 0; x < width; ++x, in += channels, out += 4) {
      out[0] = in[2];
      out[1] = in[1];
      out[2] = in[0];
      out[3] = withAlpha ? in[3] : 0xFF;
    }
  }
  cairo_surface_mark_dirty(surface);
  return std::make_unique<BitmapImpl>(surface, withAlpha);
}

}  // namespace

Bitmap::Bitmap() = default;

Bitmap::Bitmap(int width, int height, bool hasAlpha) {
  if (width <= 0 || height <= 0) return;
  // Cairo clears new image surfaces, so every byte starts at 0.
  cairo_surface_t* surface = cairo_image_surface_create(
      hasAlpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return;
  }
  impl_ = std::make_unique<BitmapImpl>(surface, hasAlpha);
}

Bitmap::~Bitmap() = default;
Bitmap::Bitmap(Bitmap&&) noexcept = default;
Bitmap& Bitmap::operator=(Bitmap&&) noexcept = default;

Bitmap Bitmap::FromFile(const std::string& path) {
  Bitmap bitmap;
  // A fifo or device would block the start-up read forever, or never end.
  if (!g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR)) return bitmap;
  const std::string data = ReadFile(path);
  const PictureHeader header = ReadPictureHeader(data);
  if (!PictureIsComplete(data, header.kind)) return bitmap;
  const PictureKind kind = header.kind;
  GdkPixbuf* pixbuf = DecodePicture(data, DecoderName(kind));
  if (pixbuf == nullptr) return bitmap;
  // Only a PNG with an alpha channel keeps it; gdk-pixbuf gives every GIF one, but a GIF is
  // held opaque like any other picture.
  const bool withAlpha = kind == PictureKind::Png && gdk_pixbuf_get_has_alpha(pixbuf);
  bitmap.impl_ = ToSurface(pixbuf, withAlpha);
  g_object_unref(pixbuf);
  return bitmap;
}

Bitmap::Size Bitmap::SizeOfFile(const std::string& path) {
  if (!g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR)) return {};
  const PictureHeader header = ReadPictureHeader(ReadFile(path));
  if (header.kind == PictureKind::Other) return {};
  return Size{header.width, header.height};
}

Bitmap Bitmap::Copy() const {
  Bitmap copy;
  if (impl_) {
    copy = Bitmap(Width(), Height(), HasAlpha());
    if (copy.IsEmpty()) return copy;
    std::memcpy(copy.Pixels(), Pixels(),
                static_cast<size_t>(Pitch()) * static_cast<size_t>(Height()));
    copy.PixelsChanged();
  }
  if (doubleSize_) copy.doubleSize_ = std::make_unique<Bitmap>(doubleSize_->Copy());
  return copy;
}

int Bitmap::Width() const { return impl_ ? cairo_image_surface_get_width(impl_->surface) : 0; }

int Bitmap::Height() const { return impl_ ? cairo_image_surface_get_height(impl_->surface) : 0; }

int Bitmap::BitsPerPixel() const { return impl_ ? 32 : 0; }

int Bitmap::Pitch() const { return impl_ ? cairo_image_surface_get_stride(impl_->surface) : 0; }

bool Bitmap::HasAlpha() const { return impl_ && impl_->hasAlpha; }

uint8_t* Bitmap::Pixels() {
  if (!impl_) return nullptr;
  cairo_surface_flush(impl_->surface);
  return cairo_image_surface_get_data(impl_->surface);
}

const uint8_t* Bitmap::Pixels() const {
  if (!impl_) return nullptr;
  cairo_surface_flush(impl_->surface);
  return cairo_image_surface_get_data(impl_->surface);
}

void Bitmap::PixelsChanged() {
  if (impl_) cairo_surface_mark_dirty(impl_->surface);
}

bool Bitmap::SetDoubleSize(Bitmap pixels) {
  if (IsEmpty() || pixels.Width() != 2 * Width() || pixels.Height() != 2 * Height() ||
      pixels.HasAlpha() != HasAlpha()) {
    return false;
  }
  doubleSize_ = std::make_unique<Bitmap>(std::move(pixels));
  return true;
}

}  // namespace platform

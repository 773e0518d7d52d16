// Decodes PNG, JPEG and GIF files with gdk-pixbuf into the cairo image surface behind a Bitmap,
// and keeps a picture's double-size pixels beside it.
#include "platform/Bitmap.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/draw/BitmapImpl.h"

namespace platform {
namespace {

// Larger declared sizes are refused before anything is allocated for them.
constexpr int kMaxSide = 16384;
constexpr int64_t kMaxPixels = int64_t{64} * 1024 * 1024;

enum class FileKind { Png, Jpeg, Gif, Other };

FileKind KindOf(GdkPixbufFormat* format) {
  gchar* name = gdk_pixbuf_format_get_name(format);  // a copy of our own
  FileKind kind = FileKind::Other;
  if (std::strcmp(name, "png") == 0) kind = FileKind::Png;
  if (std::strcmp(name, "jpeg") == 0) kind = FileKind::Jpeg;
  if (std::strcmp(name, "gif") == 0) kind = FileKind::Gif;
  g_free(name);
  return kind;
}

bool SizeIsSane(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         int64_t{width} * height <= kMaxPixels;
}

// The JPEG decoder pads a cut-off file with grey rather than failing, so a JPEG counts as whole
// only when an end-of-image marker follows its last start-of-scan marker. Entropy-coded data
// never holds either marker, because every 0xFF byte in it is followed by 0x00 or a restart code.
bool JpegIsComplete(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string data{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const size_t endOfImage = data.rfind("\xFF\xD9");
  const size_t startOfScan = data.rfind("\xFF\xDA");
  return endOfImage != std::string::npos && startOfScan != std::string::npos &&
         endOfImage > startOfScan;
}

// A decoder reports some damage (a GIF cut short) with a picture and an error together;
// only a picture without an error counts.
GdkPixbuf* DecodeWhole(const std::string& path) {
  GError* error = nullptr;
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), &error);
  if (error != nullptr) {
    g_error_free(error);
    if (pixbuf != nullptr) g_object_unref(pixbuf);
    return nullptr;
  }
  return pixbuf;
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
  int width = 0;
  int height = 0;
  GdkPixbufFormat* format = gdk_pixbuf_get_file_info(path.c_str(), &width, &height);
  if (format == nullptr || !SizeIsSane(width, height)) return bitmap;
  const FileKind kind = KindOf(format);
  if (kind == FileKind::Other) return bitmap;
  if (kind == FileKind::Jpeg && !JpegIsComplete(path)) return bitmap;
  GdkPixbuf* pixbuf = DecodeWhole(path);
  if (pixbuf == nullptr) return bitmap;
  // Only a PNG with an alpha channel keeps it; gdk-pixbuf gives every GIF one, but a GIF is
  // held opaque like any other picture.
  const bool withAlpha = kind == FileKind::Png && gdk_pixbuf_get_has_alpha(pixbuf);
  bitmap.impl_ = ToSurface(pixbuf, withAlpha);
  g_object_unref(pixbuf);
  return bitmap;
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

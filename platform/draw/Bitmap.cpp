// Decodes PNG, JPEG and GIF files with gdk-pixbuf into the cairo image surface behind a Bitmap,
// and keeps a picture's double-size pixels beside it.
#include "platform/Bitmap.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>
#include <utility>

#include "platform/draw/BitmapImpl.h"
#include "platform/draw/PictureDecoder.h"

namespace platform {
namespace {

// Larger declared sizes are refused before anything is allocated for them.
constexpr int kMaxSide = 16384;
constexpr int64_t kMaxPixels = int64_t{64} * 1024 * 1024;

enum class FileKind { Png, Jpeg, Gif, Other };

// What a file's first bytes say it is and how large it declares itself. Read here rather than
// through the decoder library, which decodes a small file whole just to report its size.
struct Header {
  FileKind kind = FileKind::Other;
  int width = 0;
  int height = 0;
};

int BigEndian16(const std::string& data, size_t at) {
  return static_cast<uint8_t>(data[at]) << 8 | static_cast<uint8_t>(data[at + 1]);
}

int LittleEndian16(const std::string& data, size_t at) {
  return static_cast<uint8_t>(data[at + 1]) << 8 | static_cast<uint8_t>(data[at]);
}

// A negative 32-bit size comes out negative and is refused with the other insane sizes.
int BigEndian32(const std::string& data, size_t at) {
  return static_cast<int>(static_cast<uint32_t>(BigEndian16(data, at)) << 16 |
                          static_cast<uint32_t>(BigEndian16(data, at + 2)));
}

// The size is in the frame header, after any number of segments; markers without a length
// (restarts, fill bytes) carry no payload to skip.
Header JpegHeader(const std::string& data) {
  size_t at = 2;
  while (at + 4 <= data.size()) {
    if (static_cast<uint8_t>(data[at]) != 0xFF) return {};
    const auto marker = static_cast<uint8_t>(data[at + 1]);
    if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
      at += marker == 0xFF ? 1 : 2;
      continue;
    }
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > data.size()) return {};
      return Header{FileKind::Jpeg, BigEndian16(data, at + 7), BigEndian16(data, at + 5)};
    }
    at += 2 + static_cast<size_t>(BigEndian16(data, at + 2));
  }
  return {};
}

Header ReadHeader(const std::string& data) {
  if (data.size() >= 24 && data.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0 &&
      data.compare(12, 4, "IHDR") == 0) {
    return Header{FileKind::Png, BigEndian32(data, 16), BigEndian32(data, 20)};
  }
  if (data.size() >= 10 &&
      (data.compare(0, 6, "GIF87a") == 0 || data.compare(0, 6, "GIF89a") == 0)) {
    return Header{FileKind::Gif, LittleEndian16(data, 6), LittleEndian16(data, 8)};
  }
  if (data.size() >= 3 && data.compare(0, 3, "\xFF\xD8\xFF") == 0) return JpegHeader(data);
  return {};
}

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

// The PNG decoder reads progressively and takes a file cut short for a picture still coming, so a
// PNG counts as whole only when its chunks run, each within the file, to the end chunk.
bool PngIsComplete(const std::string& data) {
  size_t at = 8;
  while (at + 12 <= data.size()) {
    if (data.compare(at + 4, 4, "IEND") == 0) return true;
    const auto length = static_cast<uint32_t>(BigEndian32(data, at));
    if (length > data.size() - at - 12) return false;
    at += 12 + size_t{length};
  }
  return false;
}

bool SizeIsSane(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         int64_t{width} * height <= kMaxPixels;
}

// The JPEG decoder pads a cut-off file with grey rather than failing, so a JPEG counts as whole
// only when an end-of-image marker follows its last start-of-scan marker. Entropy-coded data
// never holds either marker, because every 0xFF byte in it is followed by 0x00 or a restart code.
bool JpegIsComplete(const std::string& data) {
  const size_t endOfImage = data.rfind("\xFF\xD9");
  const size_t startOfScan = data.rfind("\xFF\xDA");
  return endOfImage != std::string::npos && startOfScan != std::string::npos &&
         endOfImage > startOfScan;
}

const char* DecoderName(FileKind kind) {
  return kind == FileKind::Png ? "png" : kind == FileKind::Jpeg ? "jpeg" : "gif";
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
  const Header header = ReadHeader(data);
  if (header.kind == FileKind::Other || !SizeIsSane(header.width, header.height)) return bitmap;
  if (header.kind == FileKind::Jpeg && !JpegIsComplete(data)) return bitmap;
  if (header.kind == FileKind::Png && !PngIsComplete(data)) return bitmap;
  const FileKind kind = header.kind;
  GdkPixbuf* pixbuf = DecodePicture(data, DecoderName(kind));
  if (pixbuf == nullptr) return bitmap;
  // Only a PNG with an alpha channel keeps it; gdk-pixbuf gives every GIF one, but a GIF is
  // held opaque like any other picture.
  const bool withAlpha = kind == FileKind::Png && gdk_pixbuf_get_has_alpha(pixbuf);
  bitmap.impl_ = ToSurface(pixbuf, withAlpha);
  g_object_unref(pixbuf);
  return bitmap;
}

Bitmap::Size Bitmap::SizeOfFile(const std::string& path) {
  if (!g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR)) return {};
  const Header header = ReadHeader(ReadFile(path));
  if (header.kind == FileKind::Other || !SizeIsSane(header.width, header.height)) return {};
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

// Converting premultiplied cairo pixels to gdk-pixbuf's straight RGB(A) and saving them.
#include "ImageFiles.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace art {
namespace {

// Turns canvases into PNG, JPEG, GIF and ICO files. Every save first copies the canvas into a
// pixbuf of straight colours, which then goes to gdk-pixbuf's writer, to libpng directly, or into
// icon entries built byte by byte; the GIF is made from a temporary PNG by an outside program.
// Each save function prints the path to stderr when it fails and returns false, so callers need
// only the result. Pixbufs are released by their owning pointer, while GError, libpng's structs
// and FILE handles are freed by hand.
struct PixbufRelease {
  void operator()(GdkPixbuf* p) const { g_object_unref(p); }
};
using PixbufPtr = std::unique_ptr<GdkPixbuf, PixbufRelease>;

// Without alpha the colours are still divided by it before it is dropped, so a half-clear pixel
// comes out at full strength, not blended with anything.
PixbufPtr ToPixbuf(const Canvas& canvas, bool withAlpha) {
  PixbufPtr pixbuf(
      gdk_pixbuf_new(GDK_COLORSPACE_RGB, withAlpha, 8, canvas.PixelWidth(), canvas.PixelHeight()));
  // Cairo may hold drawing back, so it must be flushed before the pixels are read directly.
  cairo_surface_flush(canvas.Surface());
  const uint8_t* source = cairo_image_surface_get_data(canvas.Surface());
  const int sourcePitch = cairo_image_surface_get_stride(canvas.Surface());
  guint8* destination = gdk_pixbuf_get_pixels(pixbuf.get());
  // Rows on either side may end in padding, so each row is found by its own pitch and never by
  // width times channels.
  const int pitch = gdk_pixbuf_get_rowstride(pixbuf.get());
  const int channels = withAlpha ? 4 : 3;
  for (int y = 0; y < canvas.PixelHeight(); ++y) {
    const uint8_t* in = source + static_cast<ptrdiff_t>(y) * sourcePitch;
    guint8* out = destination + static_cast<ptrdiff_t>(y) * pitch;
    for (int x = 0; x < canvas.PixelWidth(); ++x, in += 4, out += channels) {
      const int alpha = in[3];
      for (int c = 0; c < 3; ++c) {
        // Cairo's bytes are blue, green, red; undo the premultiplication, rounding.
        const int premultiplied = in[2 - c];
        // A colour of 64 under alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 has no colour to
        // recover and would divide by zero; the clamp below catches a colour byte larger than its
        // alpha.
        const int straight = alpha == 0 ? 0 : (premultiplied * 255 + alpha / 2) / alpha;
        out[c] = static_cast<guint8>(straight > 255 ? 255 : straight);
      }
      if (withAlpha) out[3] = static_cast<guint8>(alpha);
    }
  }
  return pixbuf;
}

// Takes over the error and frees it, so callers must not touch it afterwards. Null counts as
// success, which lets them pass on whatever the library left.
bool Report(GError* error, const std::string& path) {
  if (error == nullptr) return true;
  std::cerr << "zorvan_art: cannot write " << path << ": " << error->message << "\n";
  g_error_free(error);
  return false;
}

// Little-endian fields, as the icon format has them.
void Put16(std::string& out, uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}
void Put32(std::string& out, uint32_t value) {
  // Low half first keeps the whole value little-endian: 0x00012345 goes out as 45 23 01 00.
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// A bitmap entry: its header (twice the height, for the mask), the colour rows bottom up in
// blue, green, red, alpha, then the mask rows, a set bit where the picture is clear.
std::string BitmapEntry(const GdkPixbuf* pixbuf) {
  // The width serves as the height too, and four bytes per pixel are assumed below, so the pixbuf
  // must be square and have alpha.
  const int size = gdk_pixbuf_get_width(pixbuf);
  const int pitch = gdk_pixbuf_get_rowstride(pixbuf);
  const guint8* pixels = gdk_pixbuf_read_pixels(pixbuf);
  // One bit per pixel, with rows padded to four bytes: 48 pixels need 6 bytes but take (48 + 31) /
  // 32 * 4 = 8.
  const int maskPitch = (size + 31) / 32 * 4;
  std::string entry;
  // Colours and mask together: at 16 pixels, 1024 + 4 * 16 = 1088 bytes. The 40-byte header is not
  // counted.
  const uint32_t imageBytes = static_cast<uint32_t>(size * size * 4 + maskPitch * size);
  for (uint32_t field : {40U, static_cast<uint32_t>(size), static_cast<uint32_t>(2 * size)}) {
    Put32(entry, field);
  }
  // Planes and bits per pixel are 16-bit fields between 32-bit ones; another width would shift all
  // that follows.
  Put16(entry, 1);
  Put16(entry, 32);
  for (uint32_t field : {0U, imageBytes, 0U, 0U, 0U, 0U}) Put32(entry, field);
  for (int y = size - 1; y >= 0; --y) {
    const guint8* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
    for (int x = 0; x < size; ++x) {
      const guint8* p = row + static_cast<ptrdiff_t>(4) * x;
      entry.append({static_cast<char>(p[2]), static_cast<char>(p[1]), static_cast<char>(p[0]),
                    static_cast<char>(p[3])});
    }
  }
  for (int y = size - 1; y >= 0; --y) {
    std::string mask(static_cast<size_t>(maskPitch), '\0');
    const guint8* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
    for (int x = 0; x < size; ++x) {
      // Only fully clear pixels are masked; partly clear ones rely on their alpha byte.
      if (row[4 * x + 3] != 0) continue;
      char& bits = mask[static_cast<size_t>(x / 8)];
      // The leftmost pixel is the top bit: x = 10 sets 0x20 in byte 1.
      bits = static_cast<char>(static_cast<uint8_t>(bits) | (0x80U >> (x % 8)));
    }
    entry += mask;
  }
  return entry;
}

// The entry is filled only on success, and the path serves only the error message. The encoded
// buffer belongs to this function, which frees it after copying.
bool PngEntry(GdkPixbuf* pixbuf, std::string* entry, const std::string& path) {
  gchar* bytes = nullptr;
  gsize length = 0;
  GError* error = nullptr;
  gdk_pixbuf_save_to_buffer(pixbuf, &bytes, &length, "png", &error, "compression", "9", nullptr);
  if (!Report(error, path)) return false;
  entry->assign(bytes, length);
  g_free(bytes);
  return true;
}

// gdk-pixbuf's writer has no say in the row filters, so libpng writes these itself. Nothing here
// may own a resource past the setjmp: libpng's errors come back by longjmp, which would skip it.
bool WriteUnfiltered(const GdkPixbuf* pixbuf, FILE* file) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Returns 0 when first called and nonzero when a later libpng call fails, so it must come before
  // the calls that write. Both structs exist by now, and this branch frees them.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  const int height = gdk_pixbuf_get_height(pixbuf);
  png_set_IHDR(png, info, static_cast<png_uint_32>(gdk_pixbuf_get_width(pixbuf)),
               static_cast<png_uint_32>(height), 8,
               gdk_pixbuf_get_has_alpha(pixbuf) ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The filter has to be chosen before the first row is written.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  const guint8* pixels = gdk_pixbuf_read_pixels(pixbuf);
  const int pitch = gdk_pixbuf_get_rowstride(pixbuf);
  // The pixbuf's red, green, blue (and alpha) bytes are already in PNG's order, so rows go out
  // without conversion.
  for (int y = 0; y < height; ++y) png_write_row(png, pixels + static_cast<ptrdiff_t>(y) * pitch);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

// Lays out a 6-byte header, a 16-byte directory record for each picture, then the image data in
// the same order. Everything is built in memory first, so a PNG entry that fails to encode leaves
// any file at the path untouched.
bool SaveIco(const std::vector<Canvas>& pictures, const std::string& path) {
  constexpr int kPngFrom = 256;
  std::vector<std::string> entries;
  for (const Canvas& picture : pictures) {
    PixbufPtr pixbuf = ToPixbuf(picture, true);
    entries.emplace_back();
    if (picture.PixelWidth() < kPngFrom) {
      entries.back() = BitmapEntry(pixbuf.get());
    } else if (!PngEntry(pixbuf.get(), &entries.back(), path)) {
      return false;
    }
  }
  std::string file;
  Put16(file, 0);
  Put16(file, 1);
  Put16(file, static_cast<uint32_t>(entries.size()));
  // Data starts after the whole directory: with three pictures at 6 + 48 = 54. If the first is a
  // 16-pixel bitmap of 40 + 1088 bytes, the second starts at 1182.
  uint32_t offset = static_cast<uint32_t>(6 + 16 * entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    // 256 pixels are written as 0 in the entry's one byte.
    const int size = pictures[i].PixelWidth();
    file.push_back(static_cast<char>(size >= 256 ? 0 : size));
    file.push_back(static_cast<char>(size >= 256 ? 0 : size));
    file.push_back(0);
    file.push_back(0);
    Put16(file, 1);
    Put16(file, 32);
    Put32(file, static_cast<uint32_t>(entries[i].size()));
    Put32(file, offset);
    offset += static_cast<uint32_t>(entries[i].size());
  }
  for (const std::string& entry : entries) file += entry;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(file.data(), static_cast<std::streamsize>(file.size()));
  // Closing flushes the stream, so the check below also sees a late write failure, as well as a
  // failed open.
  out.close();
  if (!out) std::cerr << "zorvan_art: cannot write " << path << "\n";
  return static_cast<bool>(out);
}

bool SavePng(const Canvas& canvas, const std::string& path, bool withAlpha) {
  PixbufPtr pixbuf = ToPixbuf(canvas, withAlpha);
  GError* error = nullptr;
  gdk_pixbuf_save(pixbuf.get(), path.c_str(), "png", &error, "compression", "9", nullptr);
  return Report(error, path);
}

bool SaveUnfilteredPng(const Canvas& canvas, const std::string& path, bool withAlpha) {
  PixbufPtr pixbuf = ToPixbuf(canvas, withAlpha);
  FILE* file = std::fopen(path.c_str(), "wb");
  bool ok = file != nullptr && WriteUnfiltered(pixbuf.get(), file);
  // The file is closed even when writing failed, hence fclose on the left; its result counts
  // because buffered bytes may only reach the disk here.
  if (file != nullptr) ok = std::fclose(file) == 0 && ok;
  if (!ok) std::cerr << "zorvan_art: cannot write " << path << "\n";
  return ok;
}

bool SaveJpeg(const Canvas& canvas, const std::string& path, int quality) {
  PixbufPtr pixbuf = ToPixbuf(canvas, false);
  // gdk-pixbuf takes its save options as pairs of strings, so the number goes as text, which must
  // live until the call returns.
  const std::string qualityText = std::to_string(quality);
  GError* error = nullptr;
  gdk_pixbuf_save(pixbuf.get(), path.c_str(), "jpeg", &error, "quality", qualityText.c_str(),
                  nullptr);
  return Report(error, path);
}

bool SaveGif(const Canvas& canvas, const std::string& path, const std::string& convertProgram) {
  const std::string temporary = path + ".tmp.png";
  if (!SavePng(canvas, temporary, false)) return false;
  // No dithering and no metadata: the same picture always gives the same palette and bytes.
  const char* argv[] = {convertProgram.c_str(),
                        temporary.c_str(),
                        "-strip",
                        "+dither",
                        "-colors",
                        "256",
                        path.c_str(),
                        nullptr};
  int status = 0;
  GError* error = nullptr;
  // Arguments reach the program without a shell, so spaces in paths need no quoting. The default
  // flags do not search PATH, so a bare program name is not looked up there.
  g_spawn_sync(nullptr, const_cast<char**>(argv), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr,
               nullptr, nullptr, &status, &error);
  // The exit status means something only if the program started; a nonzero one becomes an error
  // here, so both kinds of failure reach Report the same way.
  if (error == nullptr) g_spawn_check_wait_status(status, &error);
  // Removed before reporting, so the temporary file goes whether or not the conversion worked.
  std::remove(temporary.c_str());
  return Report(error, path);
}

}  // namespace art

// Converting premultiplied cairo pixels to gdk-pixbuf's straight RGB(A) and saving them.
#include "ImageFiles.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <cstdio>
#include <iostream>

namespace art {
namespace {

// Canvases are copied into a pixbuf with straight colour, and gdk-pixbuf encodes that as PNG or
// JPEG. GIF takes a detour through a temporary PNG and an external program. Failures travel as a
// GError to one function that prints them, frees them and gives the savers their result.
struct PixbufRelease {
  void operator()(GdkPixbuf* p) const { g_object_unref(p); }
};
using PixbufPtr = std::unique_ptr<GdkPixbuf, PixbufRelease>;

// Without alpha the channel is simply dropped, not blended onto a background, so that choice suits
// only opaque canvases.
PixbufPtr ToPixbuf(const Canvas& canvas, bool withAlpha) {
  PixbufPtr pixbuf(
      gdk_pixbuf_new(GDK_COLORSPACE_RGB, withAlpha, 8, canvas.PixelWidth(), canvas.PixelHeight()));
  cairo_surface_flush(canvas.Surface());
  const uint8_t* source = cairo_image_surface_get_data(canvas.Surface());
  const int sourcePitch = cairo_image_surface_get_stride(canvas.Surface());
  guint8* destination = gdk_pixbuf_get_pixels(pixbuf.get());
  const int pitch = gdk_pixbuf_get_rowstride(pixbuf.get());
  const int channels = withAlpha ? 4 : 3;
  for (int y = 0; y < canvas.PixelHeight(); ++y) {
    // Rows are located by their strides because either buffer may pad its rows.
    const uint8_t* in = source + static_cast<ptrdiff_t>(y) * sourcePitch;
    guint8* out = destination + static_cast<ptrdiff_t>(y) * pitch;
    for (int x = 0; x < canvas.PixelWidth(); ++x, in += 4, out += channels) {
      const int alpha = in[3];
      for (int c = 0; c < 3; ++c) {
        // Cairo's bytes are blue, green, red; undo the premultiplication, rounding.
        const int premultiplied = in[2 - c];
        // A stored 64 at alpha 128 becomes (16320 + 64) / 128 = 128. Alpha 0 has no colour to
        // recover and would divide by zero.
        const int straight = alpha == 0 ? 0 : (premultiplied * 255 + alpha / 2) / alpha;
        out[c] = static_cast<guint8>(straight > 255 ? 255 : straight);
      }
      if (withAlpha) out[3] = static_cast<guint8>(alpha);
    }
  }
  return pixbuf;
}

// Takes ownership of the error; null means success.
bool Report(GError* error, const std::string& path) {
  if (error == nullptr) return true;
  std::cerr << "zorvan_art: cannot write " << path << ": " << error->message << "\n";
  g_error_free(error);
  return false;
}

}  // namespace

bool SavePng(const Canvas& canvas, const std::string& path, bool withAlpha) {
  PixbufPtr pixbuf = ToPixbuf(canvas, withAlpha);
  GError* error = nullptr;
  gdk_pixbuf_save(pixbuf.get(), path.c_str(), "png", &error, "compression", "9", nullptr);
  return Report(error, path);
}

bool SaveJpeg(const Canvas& canvas, const std::string& path, int quality) {
  PixbufPtr pixbuf = ToPixbuf(canvas, false);
  const std::string qualityText = std::to_string(quality);
  GError* error = nullptr;
  gdk_pixbuf_save(pixbuf.get(), path.c_str(), "jpeg", &error, "quality", qualityText.c_str(),
                  nullptr);
  return Report(error, path);
}

bool SaveGif(const Canvas& canvas, const std::string& path, const std::string& convertProgram) {
  const std::string temporary = path + ".tmp.png";
  // The PNG save has already reported its own failure, so nothing more is printed here.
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
  // The arguments go to the program without a shell, so spaces in paths need no quoting. The
  // default flags do not search PATH, so the caller has to give the program's path.
  g_spawn_sync(nullptr, const_cast<char**>(argv), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr,
               nullptr, nullptr, &status, &error);
  // A successful spawn says only that the program ran; its exit status is checked separately, and
  // only while no error is set, since a GError must not be overwritten.
  if (error == nullptr) g_spawn_check_wait_status(status, &error);
  // The temporary file is removed whether or not the conversion worked.
  std::remove(temporary.c_str());
  return Report(error, path);
}

}  // namespace art

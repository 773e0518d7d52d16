// gdk-pixbuf's decoders fed bytes already read, the decoder chosen by name.
#include "platform/draw/PictureDecoder.h"

namespace platform {

GdkPixbuf* DecodePicture(const std::string& bytes, const char* type) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(type, nullptr);
  if (loader == nullptr) return nullptr;
  // A loader is closed once whether the bytes made a picture or not. A decoder reports some
  // damage (a GIF cut short) with a picture and an error together; only a picture without an
  // error counts.
  const bool written = gdk_pixbuf_loader_write(
      loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
  const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
  GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  if (pixbuf != nullptr) g_object_ref(pixbuf);
  g_object_unref(loader);
  return pixbuf;
}

}  // namespace platform

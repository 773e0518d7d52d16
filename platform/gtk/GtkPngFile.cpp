// PNG files read with the PNG decoder named: gdk-pixbuf would otherwise guess each file's type
// from the system's whole file-type database, which costs more at start than the decoding.
#include "platform/gtk/GtkPngFile.h"

namespace platform {

GdkPixbuf* ReadPngFile(const std::string& path) {
  gchar* bytes = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(path.c_str(), &bytes, &length, nullptr)) return nullptr;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  if (loader == nullptr) {
    g_free(bytes);
    return nullptr;
  }
  // A loader is closed once whether the bytes made a picture or not.
  const bool written =
      gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes), length, nullptr);
  const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
  g_free(bytes);
  GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  if (pixbuf != nullptr) g_object_ref(pixbuf);
  g_object_unref(loader);
  return pixbuf;
}

}  // namespace platform

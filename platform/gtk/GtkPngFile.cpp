// PNG files read with the PNG decoder named, as the drawing layer reads its pictures.
#include "platform/gtk/GtkPngFile.h"

#include "platform/draw/PictureDecoder.h"

namespace platform {

GdkPixbuf* ReadPngFile(const std::string& path) {
  gchar* bytes = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(path.c_str(), &bytes, &length, nullptr)) return nullptr;
  const std::string data(bytes, length);
  g_free(bytes);
  return DecodePicture(data, "png");
}

}  // namespace platform

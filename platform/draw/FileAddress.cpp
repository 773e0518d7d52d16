// File addresses through GLib, which encodes exactly what an address needs encoded.
#include "platform/FileAddress.h"

#include <glib.h>

namespace platform {

std::string FileAddress(const std::string& absolutePath) {
  gchar* uri = g_filename_to_uri(absolutePath.c_str(), nullptr, nullptr);
  if (uri == nullptr) return {};
  std::string address(uri);
  g_free(uri);
  return address;
}

}  // namespace platform

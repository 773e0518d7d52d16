// UTF-16 to UTF-8 through GLib.
#include "platform/gtk/Utf8.h"

#include <glib.h>

namespace platform {

// Passes the length explicitly, since a string_view need not end in a zero, and copies GLib's
// buffer before freeing it.
std::string ToUtf8(std::u16string_view text) {
  gchar* converted = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text.data()),
                                     static_cast<glong>(text.size()), nullptr, nullptr, nullptr);
  std::string result = converted != nullptr ? converted : "";
  g_free(converted);
  return result;
}

}  // namespace platform

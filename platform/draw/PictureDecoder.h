// Private to the platform layer: decoding a picture's bytes with the decoder its kind names.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string>

namespace platform {

// The picture in bytes, decoded by gdk-pixbuf's decoder for type ("png", "jpeg", "gif"), or null
// when the decoder reports any damage. Naming the decoder spares the library guessing the kind
// from the system's whole file-type database. The caller owns the reference.
GdkPixbuf* DecodePicture(const std::string& bytes, const char* type);

}  // namespace platform

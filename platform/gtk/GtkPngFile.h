// Reading the PNG files the window shows through GTK: its icon and the About box's.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string>

namespace platform {

// The picture in a PNG file, or null if it cannot be read whole. The caller owns the reference.
GdkPixbuf* ReadPngFile(const std::string& path);

}  // namespace platform

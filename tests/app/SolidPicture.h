// Writes a one-colour JPEG or GIF through the system's own encoders, where no ImageMagick runs.
#pragma once

#include <string>

#include "platform/Colour.h"

namespace scene_test {

// The kind comes from the path's extension, ".jpg" or ".gif"; false when it cannot be written.
bool WriteSolidPicture(const std::string& path, int width, int height, Colour colour);

}  // namespace scene_test

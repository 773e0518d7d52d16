// The file of a picture's double-size artwork, drawn on screens of scale 2 and more.
#pragma once

#include <string>

namespace platform {

// Where a picture's double-size artwork lies: <name>@2x.<ext> beside <name>.<ext>.
inline std::string DoubleSizeName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::size_t at = hasExtension ? dot : path.size();
  return path.substr(0, at) + "@2x" + path.substr(at);
}

}  // namespace platform

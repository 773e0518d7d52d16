// The game's facts that the game, the artwork generator and the tests share, each written once.
#pragma once

#include <cstdint>
#include <string>

namespace facts {

// The main window's client area in logical pixels, and its title.
constexpr int32_t kClientWidth = 485;
constexpr int32_t kClientHeight = 299;
constexpr char kWindowTitle[] = "Zorvan";

// Where a picture's double-size artwork lies: <name>@2x.<ext> beside <name>.<ext>.
inline std::string DoubleSizeName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::size_t at = hasExtension ? dot : path.size();
  return path.substr(0, at) + "@2x" + path.substr(at);
}

}  // namespace facts

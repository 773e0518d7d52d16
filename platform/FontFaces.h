// What every drawing layer reads alike from a FontDescription: its faces and its em height.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The names of a comma-separated face list, first choice first.
inline std::vector<std::string> FaceNames(const std::string& faces) {
  std::vector<std::string> names;
  for (size_t start = 0; start <= faces.size();) {
    size_t end = faces.find(',', start);
    if (end == std::string::npos) end = faces.size();
    names.push_back(faces.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// PixelHeight is the em height, as the classic cell height of the Song faces the game asks for,
// which is one em: 0 asks for the default of 16 and a negative value counts by its magnitude.
inline int EmPixels(int pixelHeight) {
  if (pixelHeight == 0) return 16;
  return pixelHeight < 0 ? -pixelHeight : pixelHeight;
}

}  // namespace platform

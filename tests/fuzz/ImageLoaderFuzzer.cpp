// Any bytes as any of the seven artwork files: the picture loads whole or empty, and drawing and
// premultiplying it stay inside its pixels.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/DrawingContext.h"
#include "res/GameFacts.h"
#include "scene/ATCImageImage.h"

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/zorvan-fuzz-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) std::abort();
    return std::string(made) + "/";
  }();
  return folder;
}

}  // namespace

// The first byte picks the file name, the rest is its content.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t which = data[0] % facts::kImageFiles.size();
  const std::string path = Folder() + facts::kImageFiles[which];
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  std::fwrite(data + 1, 1, size - 1, file);
  std::fclose(file);

  ATCImageImage image(path);
  image.Decode();
  const int width = image.GetWidth();
  const int height = image.GetHeight();
  const bool empty = width == 0 && height == 0;
  const bool whole = width > 0 && height > 0 && image.Bitmap.Pixels() != nullptr;
  if (!empty && !whole) std::abort();

  image.PremultiplyAlpha();
  platform::DrawingContext dc(32, 32);
  image.Draw(&dc, Rect{0, 0, 32, 32});
  image.Draw(&dc, Rect{-5, 3, 7, 40});
  std::remove(path.c_str());
  return 0;
}

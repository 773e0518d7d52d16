// Loading, premultiplying and drawing a file's picture and its double-size pixels.
#include "scene/ATCImageImage.h"

#include <utility>

#include "platform/DoubleSizeName.h"
#include "platform/DrawingContext.h"

namespace {

void Premultiply(platform::Bitmap& bitmap) {
  if (bitmap.Height() <= 0 || bitmap.BitsPerPixel() != 32 || !bitmap.HasAlpha()) return;
  const int width = bitmap.Width();
  const int pitch = bitmap.Pitch();
  uint8_t* row = bitmap.Pixels();
  for (int y = 0; y < bitmap.Height(); ++y, row += pitch) {
    uint8_t* pixel = row;
    for (int x = 0; x < width; ++x, pixel += 4) {
      const int alpha = pixel[3];
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(pixel[c] * alpha / 255);
    }
  }
  bitmap.PixelsChanged();
}

}  // namespace

ATCImageImage::ATCImageImage(const std::string& path)
    : Bitmap(platform::Bitmap::FromFile(path)),
      doubleSizePath_(path.empty() ? std::string() : platform::DoubleSizeName(path)) {}

void ATCImageImage::PremultiplyAlpha() {
  Premultiply(Bitmap);
  if (platform::Bitmap* doubleSize = Bitmap.DoubleSize()) Premultiply(*doubleSize);
  premultiplied_ = true;
}

// A double-size file that does not match the picture (missing, unreadable, another size) is
// left unused and the picture is scaled instead.
void ATCImageImage::LoadDoubleSize() {
  const std::string path = std::exchange(doubleSizePath_, std::string());
  if (path.empty() || Bitmap.IsEmpty()) return;
  platform::Bitmap doubleSize = platform::Bitmap::FromFile(path);
  if (premultiplied_) Premultiply(doubleSize);
  Bitmap.SetDoubleSize(std::move(doubleSize));
}

void ATCImageImage::Draw(platform::DrawingContext* dc, const Rect& rect) {
  if (Bitmap.IsEmpty() || rect.IsEmpty()) return;
  if (dc->Scale() >= 2) LoadDoubleSize();
  dc->DrawBitmap(Bitmap, rect, static_cast<uint8_t>(Alpha & 0xFF));
}

// Loading, premultiplying and drawing a file's picture.
#include "scene/ATCImageImage.h"

#include "platform/DrawingContext.h"

ATCImageImage::ATCImageImage(const std::string& path) : Bitmap(platform::Bitmap::FromFile(path)) {}

void ATCImageImage::PremultiplyAlpha() {
  if (Bitmap.Height() <= 0 || Bitmap.BitsPerPixel() != 32 || !Bitmap.HasAlpha()) return;
  const int width = Bitmap.Width();
  const int pitch = Bitmap.Pitch();
  uint8_t* row = Bitmap.Pixels();
  for (int y = 0; y < Bitmap.Height(); ++y, row += pitch) {
    uint8_t* pixel = row;
    for (int x = 0; x < width; ++x, pixel += 4) {
      const int alpha = pixel[3];
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(pixel[c] * alpha / 255);
    }
  }
  Bitmap.PixelsChanged();
}

void ATCImageImage::Draw(platform::DrawingContext* dc, const Rect& rect) {
  if (Bitmap.IsEmpty() || rect.IsEmpty()) return;
  dc->DrawBitmap(Bitmap, rect, static_cast<uint8_t>(Alpha & 0xFF));
}

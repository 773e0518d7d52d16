// Loading on first draw, premultiplying and drawing a file's picture and its double-size pixels.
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
    : path_(path),
      declared_(path.empty() ? platform::Bitmap::Size{} : platform::Bitmap::SizeOfFile(path)),
      doubleSizePath_(path.empty() ? std::string() : platform::DoubleSizeName(path)) {}

ATCImageImage::ATCImageImage(platform::Bitmap decoded, std::string doubleSizePath)
    : Bitmap(std::move(decoded)), doubleSizePath_(std::move(doubleSizePath)) {}

void ATCImageImage::Decode() {
  const std::string path = std::exchange(path_, std::string());
  if (path.empty()) return;
  // A file the header refused is not decoded at all, so the size never grows from 0 x 0.
  if (declared_.width > 0) Bitmap = platform::Bitmap::FromFile(path);
  if (premultiplied_) Premultiply(Bitmap);
}

ATCImageImage ATCImageImage::Copy() {
  Decode();
  ATCImageImage copy(Bitmap.Copy(), doubleSizePath_);
  copy.premultiplied_ = premultiplied_;
  return copy;
}

void ATCImageImage::PremultiplyAlpha() {
  premultiplied_ = true;
  // An undecoded picture is premultiplied as it is decoded.
  if (!path_.empty()) return;
  Premultiply(Bitmap);
  if (platform::Bitmap* doubleSize = Bitmap.DoubleSize()) Premultiply(*doubleSize);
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
  if (rect.IsEmpty()) return;
  Decode();
  if (Bitmap.IsEmpty()) return;
  if (dc->ScaleDpi() > 96) LoadDoubleSize();
  dc->DrawBitmap(Bitmap, rect, static_cast<uint8_t>(Alpha & 0xFF));
}

// A picture decoded from a file, drawn with its own alpha and a constant alpha.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Bitmap.h"
#include "scene/ATImage.h"

class ATCImageImage : public ATImage {
 public:
  // path is a UTF-8 file path; a file that cannot be read leaves the picture empty.
  explicit ATCImageImage(const std::string& path);

  // Turns straight alpha into premultiplied colours, which is what drawing expects of a
  // picture with alpha. Does nothing to a picture without alpha.
  void PremultiplyAlpha();

  void Draw(platform::DrawingContext* dc, const Rect& rect) override;
  int GetWidth() const override { return Bitmap.Width(); }
  int GetHeight() const override { return Bitmap.Height(); }

  platform::Bitmap Bitmap;
  // Only the low byte reaches the drawing.
  int32_t Alpha = 255;
};

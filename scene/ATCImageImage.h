// A picture decoded from a file, drawn with its own alpha and a constant alpha, and from its
// double-size file at scale 2 and above.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Bitmap.h"
#include "scene/ATImage.h"

class ATCImageImage : public ATImage {
 public:
  // path is a UTF-8 file path; a file that cannot be read leaves the picture empty. The
  // picture's size, and so every layout, comes from this file alone.
  explicit ATCImageImage(const std::string& path);

  // Turns straight alpha into premultiplied colours, which is what drawing expects of a
  // picture with alpha, in the double-size pixels too, now or when they are read. Does nothing
  // to a picture without alpha.
  void PremultiplyAlpha();

  // The double-size file is read on the first draw at scale 2 or above, so that a session at
  // scale 1 never decodes it.
  void Draw(platform::DrawingContext* dc, const Rect& rect) override;
  int GetWidth() const override { return Bitmap.Width(); }
  int GetHeight() const override { return Bitmap.Height(); }

  platform::Bitmap Bitmap;
  // Only the low byte reaches the drawing.
  int32_t Alpha = 255;

 private:
  void LoadDoubleSize();

  std::string doubleSizePath_;  // emptied once it has been tried
  bool premultiplied_ = false;
};

// A picture decoded from a file when it is first drawn, drawn with its own alpha and a constant
// alpha, and from its double-size file at scale 2 and above.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Bitmap.h"
#include "scene/ATImage.h"

class ATCImageImage : public ATImage {
 public:
  // path is a UTF-8 file path; a file that cannot be read leaves the picture empty. The
  // picture's size, and so every layout, comes from this file's header alone, so a picture that
  // no screen shows yet costs no decoding.
  explicit ATCImageImage(const std::string& path);
  // A picture already decoded, with the double-size file to read at scale 2 (empty for none).
  ATCImageImage(platform::Bitmap decoded, std::string doubleSizePath);

  // Decodes the file now, if that has not been done; Bitmap is empty until then.
  void Decode();
  // Another picture with the same pixels, decoding this one first; premultiplied as this one is.
  ATCImageImage Copy();

  // Turns straight alpha into premultiplied colours, which is what drawing expects of a
  // picture with alpha, in the double-size pixels too, now or when they are read. Does nothing
  // to a picture without alpha.
  void PremultiplyAlpha();

  // The double-size file is read on the first draw at scale 2 or above, so that a session at
  // scale 1 never decodes it.
  void Draw(platform::DrawingContext* dc, const Rect& rect) override;
  // The header's size until the picture is decoded, then the decoded one's (0 if it failed).
  int GetWidth() const override { return path_.empty() ? Bitmap.Width() : declared_.width; }
  int GetHeight() const override { return path_.empty() ? Bitmap.Height() : declared_.height; }

  platform::Bitmap Bitmap;
  // Only the low byte reaches the drawing.
  int32_t Alpha = 255;

 private:
  void LoadDoubleSize();

  std::string path_;  // emptied once decoded
  platform::Bitmap::Size declared_;
  std::string doubleSizePath_;  // emptied once it has been tried
  bool premultiplied_ = false;
};

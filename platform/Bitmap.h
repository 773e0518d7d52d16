// A decoded picture: 32-bit blue, green, red, alpha pixels, straight alpha until premultiplied.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

struct BitmapImpl;

class Bitmap {
 public:
  // An empty picture: 0 x 0, no pixels.
  Bitmap();
  // A picture of the given size with every byte 0; hasAlpha marks the fourth byte as alpha.
  Bitmap(int width, int height, bool hasAlpha);
  ~Bitmap();
  Bitmap(Bitmap&&) noexcept;
  Bitmap& operator=(Bitmap&&) noexcept;

  // PNG, JPEG or GIF; anything that cannot be read as a picture gives an empty one.
  static Bitmap FromFile(const std::string& path);

  struct Size {
    int width = 0;
    int height = 0;
  };
  // The size a PNG, JPEG or GIF file declares in its first bytes, read without decoding it;
  // 0 x 0 for anything FromFile refuses before decoding. A file damaged after its header has
  // a size here and still decodes to an empty picture.
  static Size SizeOfFile(const std::string& path);

  // Another picture with the same pixels, and the same double-size pixels.
  Bitmap Copy() const;

  bool IsEmpty() const { return impl_ == nullptr; }
  int Width() const;
  int Height() const;
  int BitsPerPixel() const;
  int Pitch() const;
  bool HasAlpha() const;
  // Rows of Pitch() bytes, Height() of them; null for an empty picture.
  uint8_t* Pixels();
  const uint8_t* Pixels() const;
  // Call after writing through Pixels() so that drawing sees the new values.
  void PixelsChanged();

  // The same picture at twice the resolution, drawn in its place above scale 1; the
  // picture keeps its own size. Refused (false) unless it is exactly twice this picture's
  // width and height with the same kind of alpha.
  bool SetDoubleSize(Bitmap pixels);
  // Null while there is none.
  const Bitmap* DoubleSize() const { return doubleSize_.get(); }
  Bitmap* DoubleSize() { return doubleSize_.get(); }

  const BitmapImpl* Impl() const { return impl_.get(); }

 private:
  std::unique_ptr<BitmapImpl> impl_;
  std::unique_ptr<Bitmap> doubleSize_;
};

}  // namespace platform

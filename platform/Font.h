// A font made from a description; the drawing context lays text out in it.
#pragma once

#include <memory>
#include <string>

namespace platform {

struct FontDescription {
  // Comma-separated family list, first choice first; the font machinery falls back per glyph.
  std::string Faces;
  int PixelHeight = 16;
  // Average character width in pixels; 0 keeps the face's natural proportions.
  int Width = 0;
  int Weight = 400;
};

struct FontImpl;

class Font {
 public:
  explicit Font(const FontDescription& description);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const FontDescription& Description() const { return description_; }
  // Made on the first text drawn: finding which face of the list is installed waits for the
  // system's font configuration, which meanwhile loads beside the rest of the start.
  const FontImpl& Impl() const;

 private:
  FontDescription description_;
  mutable std::unique_ptr<FontImpl> impl_;
};

}  // namespace platform

// Fonts as Pango descriptions: face list, pixel size and weight. Width is applied at layout.
#include "platform/Font.h"

#include <pango/pango.h>

#include "platform/draw/FontImpl.h"

namespace platform {
namespace {

// Text with no face named: the game names its own faces, so this is only the plain fallback.
constexpr char kDefaultFaces[] = "serif";
constexpr int kDefaultPixelHeight = 16;

// PixelHeight is the classic cell height. The Song faces the game asks for have a cell exactly
// one em high, so it becomes the em size: a height of 16 gives 16-pixel Chinese glyphs on an
// 18-pixel line, sitting in the middle of a 30-pixel strip with room above and below. As with the
// classic height, 0 asks for the default and a negative value counts by its magnitude.
int EmPixels(int pixelHeight) {
  if (pixelHeight == 0) return kDefaultPixelHeight;
  return pixelHeight < 0 ? -pixelHeight : pixelHeight;
}

PangoFontDescription* Describe(const FontDescription& font) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description,
                                    font.Faces.empty() ? kDefaultFaces : font.Faces.c_str());
  pango_font_description_set_absolute_size(description,
                                           EmPixels(font.PixelHeight) * double{PANGO_SCALE});
  pango_font_description_set_weight(
      description, static_cast<PangoWeight>(font.Weight > 0 ? font.Weight : PANGO_WEIGHT_NORMAL));
  return description;
}

}  // namespace

Font::Font(const FontDescription& description)
    : description_(description), impl_(std::make_unique<FontImpl>(Describe(description))) {}

Font::~Font() = default;

}  // namespace platform

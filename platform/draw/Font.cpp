// Fonts as Pango descriptions: face list, pixel size and weight. Width is applied at layout.
#include "platform/Font.h"

#include <pango/pangocairo.h>

#include <string>
#include <vector>

#include "platform/FontFaces.h"
#include "platform/draw/FontImpl.h"

namespace platform {
namespace {

// Text with no face named: the game names its own faces, so this is only the plain fallback.
constexpr char kDefaultFaces[] = "serif";

// The first face of a comma-separated list that is installed, or the list as it is when none is.
// One face for every text lets shaping take each glyph from it; a list whose first face is
// missing makes the font machinery sort every installed face for each new text and size.
std::string InstalledFace(const std::string& faces) {
  PangoFontMap* fontMap = pango_cairo_font_map_get_default();
  const std::vector<std::string> names = FaceNames(faces);
  PangoFontFamily** families = nullptr;
  int count = 0;
  pango_font_map_list_families(fontMap, &families, &count);
  std::string found;
  for (const std::string& name : names) {
    for (int i = 0; found.empty() && i < count; ++i) {
      if (g_ascii_strcasecmp(pango_font_family_get_name(families[i]), name.c_str()) == 0) {
        found = name;
      }
    }
    if (!found.empty()) break;
  }
  g_free(families);
  return found.empty() ? faces : found;
}

PangoFontDescription* Describe(const FontDescription& font) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(
      description, font.Faces.empty() ? kDefaultFaces : InstalledFace(font.Faces).c_str());
  pango_font_description_set_absolute_size(description,
                                           EmPixels(font.PixelHeight) * double{PANGO_SCALE});
  pango_font_description_set_weight(
      description, static_cast<PangoWeight>(font.Weight > 0 ? font.Weight : PANGO_WEIGHT_NORMAL));
  return description;
}

}  // namespace

Font::Font(const FontDescription& description) : description_(description) {}

Font::~Font() = default;

const FontImpl& Font::Impl() const {
  if (!impl_) impl_ = std::make_unique<FontImpl>(Describe(description_));
  return *impl_;
}

}  // namespace platform

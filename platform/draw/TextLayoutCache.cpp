// Shapes each (text, font) once with Pango and keeps the layout for later paints.
#include "platform/draw/TextLayoutCache.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "platform/Font.h"
#include "platform/Utf8.h"
#include "platform/draw/FontImpl.h"

namespace platform {
namespace {

// Far more than the scene ever shows; past it the cache starts again rather than grow.
constexpr std::size_t kMaxLines = 256;

GObjectPtr<PangoContext> NewContext() {
  GObjectPtr<PangoContext> context(
      pango_font_map_create_context(pango_cairo_font_map_get_default()));
  // Greyscale smoothing with whole-pixel advances keeps small text crisp.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  pango_cairo_context_set_font_options(context.get(), options);
  cairo_font_options_destroy(options);
  // Han characters take their simplified Chinese forms, whatever the process locale. Mandarin in
  // simplified Han is a tag Pango lists no scripts for, so the Latin words of a line keep it
  // instead of being given a language of their own: one font set and one set of metrics per font
  // rather than two, and the scene face, named first, draws both scripts either way.
  pango_context_set_language(context.get(), pango_language_from_string("cmn-hans"));
  return context;
}

// The horizontal scale that turns the face's average Latin character width into wanted device
// pixels, like the classic width field.
double WidthScale(PangoContext* context, const PangoFontDescription* description, int wanted) {
  if (wanted <= 0) return 1.0;
  PangoFontMetrics* metrics =
      pango_context_get_metrics(context, description, pango_language_from_string("en"));
  const int natural = pango_font_metrics_get_approximate_char_width(metrics);
  pango_font_metrics_unref(metrics);
  return natural > 0 ? wanted * double{PANGO_SCALE} / natural : 1.0;
}

// Renders the line's glyphs as they would land on a surface at a whole-pixel position: the same
// scale and font options, and coverage summed as the compositor sums it for a run of glyphs.
void RenderMask(TextLayout& line, int scale) {
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(line.layout.get(), &ink, &logical);
  // One spare pixel on each side for what the stretch and the smoothing spill.
  const int left = static_cast<int>(std::floor((ink.x - logical.x) * line.scaleX)) - 1;
  const int right = static_cast<int>(std::ceil((ink.x + ink.width - logical.x) * line.scaleX)) + 1;
  const int top = ink.y - logical.y - 1;
  const int bottom = ink.y + ink.height - logical.y + 1;
  line.maskX = left;
  line.maskY = top;
  line.mask.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, right - left, bottom - top));
  cairo_t* cr = cairo_create(line.mask.get());
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_translate(cr, -left, -top);
  cairo_scale(cr, line.scaleX, 1.0);
  cairo_move_to(cr, -line.originX, -line.originY);
  pango_cairo_show_layout(cr, line.layout.get());
  cairo_destroy(cr);
  // Set only now, so that the glyphs above were drawn in the mask's own pixels.
  cairo_surface_set_device_scale(line.mask.get(), scale, scale);
}

struct DescriptionFree {
  void operator()(PangoFontDescription* description) const {
    pango_font_description_free(description);
  }
};
using DescriptionPtr = std::unique_ptr<PangoFontDescription, DescriptionFree>;

// The font's description with its size in device pixels.
DescriptionPtr AtScale(const Font& font, int scale) {
  DescriptionPtr description(pango_font_description_copy(font.Impl().description));
  const int size = pango_font_description_get_size(description.get());
  pango_font_description_set_absolute_size(description.get(), static_cast<double>(size) * scale);
  return description;
}

}  // namespace

TextLayoutCache::TextLayoutCache() : context_(NewContext()) {}

const TextLayout& TextLayoutCache::Get(std::u16string_view text, const Font& font, int scale) {
  const FontDescription& description = font.Description();
  Key key{std::u16string(text), description.Faces,  description.PixelHeight,
          description.Width,    description.Weight, scale};
  auto found = lines_.find(key);
  if (found != lines_.end()) return found->second;
  if (lines_.size() >= kMaxLines) lines_.clear();
  return lines_.emplace(std::move(key), Shape(text, font, scale)).first->second;
}

// The layout is shaped at the face's natural width; the drawing context stretches it when it
// shows it, so the scale never changes the shaping.
// At a scale above 1 the face is asked for at its device size, so the glyphs are outlined and
// hinted for the device pixels rather than stretched.
TextLayout TextLayoutCache::Shape(std::u16string_view text, const Font& font, int scale) const {
  const DescriptionPtr scaled = AtScale(font, scale);
  TextLayout line;
  line.layout.reset(pango_layout_new(context_.get()));
  PangoLayout* layout = line.layout.get();
  pango_layout_set_font_description(layout, scaled.get());
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  const std::string utf8 = ToUtf8(text);
  pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));

  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  line.scaleX = WidthScale(context_.get(), scaled.get(), font.Description().Width * scale);
  line.originX = logical.x;
  line.originY = logical.y;
  line.width = static_cast<int>(std::lround(logical.width * line.scaleX));
  line.height = logical.height;
  RenderMask(line, scale);
  return line;
}

}  // namespace platform

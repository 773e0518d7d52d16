// Pango layouts of the lines a drawing context has shown, kept so that repaints skip shaping.
#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace platform {

class Font;

struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct SurfaceDestroy {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;

// One shaped line at one scale; sizes are in device pixels, after the font's horizontal scale.
struct TextLayout {
  GObjectPtr<PangoLayout> layout;
  double scaleX = 1.0;
  // The logical box: where the layout's own origin sits relative to it, and its size.
  int originX = 0;
  int originY = 0;
  int width = 0;
  int height = 0;
  // The glyphs' coverage, rendered once, so that a repaint only blends it in the text colour;
  // its top-left corner sits at (maskX, maskY) from the logical box's.
  SurfacePtr mask;
  int maskX = 0;
  int maskY = 0;
};

class TextLayoutCache {
 public:
  TextLayoutCache();
  TextLayoutCache(const TextLayoutCache&) = delete;
  TextLayoutCache& operator=(const TextLayoutCache&) = delete;

  // The line shaped and rendered at scale device pixels per logical pixel. The returned line
  // stays valid until the next call.
  const TextLayout& Get(std::u16string_view text, const Font& font, int scale);

 private:
  // A font is keyed by its description, not its address, so a new font that reuses a freed
  // one's memory never picks up the old font's layouts. The format is not part of the key:
  // it only places the line. The last field is the scale.
  using Key = std::tuple<std::u16string, std::string, int, int, int, int>;

  TextLayout Shape(std::u16string_view text, const Font& font, int scale) const;

  GObjectPtr<PangoContext> context_;
  std::map<Key, TextLayout> lines_;
};

}  // namespace platform

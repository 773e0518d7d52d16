// The shared font map is Pango's per-thread default; releasing it frees its caches.
#include "platform/FontCaches.h"

#include <pango/pangocairo.h>

namespace platform {

void StartFontSetUp() { pango_cairo_font_map_get_default(); }

void ReleaseFontCaches() { pango_cairo_font_map_set_default(nullptr); }

}  // namespace platform

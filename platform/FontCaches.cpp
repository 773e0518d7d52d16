// The shared font map is Pango's per-thread default; releasing it frees its caches, then the
// streamed scene face it holds (platform/draw/StreamedFamily.h).
#include "platform/FontCaches.h"

#include <pango/pangocairo.h>

namespace platform {

void ReleaseFontCaches() { pango_cairo_font_map_set_default(nullptr); }

}  // namespace platform

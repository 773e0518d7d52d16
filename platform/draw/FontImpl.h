// Private to the platform layer: the Pango description behind a Font.
#pragma once

#include <pango/pango.h>

namespace platform {

struct FontImpl {
  explicit FontImpl(PangoFontDescription* desc) : description(desc) {}
  ~FontImpl() { pango_font_description_free(description); }
  FontImpl(const FontImpl&) = delete;
  FontImpl& operator=(const FontImpl&) = delete;

  PangoFontDescription* description;  // owned
};

}  // namespace platform

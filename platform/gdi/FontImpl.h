// Private to the platform layer: the GDI fonts behind a Font, one for each scale it is drawn at.
#pragma once

#include <windows.h>

#include <map>

namespace platform {

struct FontImpl {
  explicit FontImpl(const LOGFONTW& logical) : description(logical) {}
  ~FontImpl() {
    for (const auto& entry : fonts) DeleteObject(entry.second);
  }
  FontImpl(const FontImpl&) = delete;
  FontImpl& operator=(const FontImpl&) = delete;

  // The font at scale device pixels per logical pixel, made the first time it is asked for; null
  // when GDI refuses. Owned here: a drawing context selects it only for the text it draws.
  HFONT At(int scale) const;

  LOGFONTW description;  // at scale 1
  mutable std::map<int, HFONT> fonts;
};

}  // namespace platform

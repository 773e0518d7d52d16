// Private to the platform layer: the GDI fonts behind a Font, one for each scale it is drawn at.
#pragma once

#include <windows.h>

#include <map>

#include "platform/gdi/DeviceScale.h"

namespace platform {

struct FontImpl {
  explicit FontImpl(const LOGFONTW& logical) : description(logical) {}
  ~FontImpl() {
    for (const auto& entry : fonts) DeleteObject(entry.second);
  }
  FontImpl(const FontImpl&) = delete;
  FontImpl& operator=(const FontImpl&) = delete;

  // The font at dpi device pixels per 96 logical ones, made the first time it is asked for; null
  // when GDI refuses. Owned here: a drawing context selects it only for the text it draws.
  HFONT At(int dpi) const;

  LOGFONTW description;  // at 96
  mutable std::map<int, HFONT> fonts;
};

}  // namespace platform

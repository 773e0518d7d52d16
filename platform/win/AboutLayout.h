// Where the About box's controls stand for the lines it shows: the template's places, grown for
// more lines than its two or for longer ones. Client pixels throughout.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Rect.h"

namespace platform {

// The template's controls as the system placed them.
struct AboutTemplate {
  Rect icon;
  Rect firstLine;
  int32_t linePitch = 0;  // from one line's top to the next's
  Rect button;
  int32_t width = 0;
  int32_t height = 0;
};

struct AboutPlaces {
  std::vector<Rect> lines;
  Rect button;
  int32_t width = 0;
  int32_t height = 0;
};

// lineWidths are the lines' measured widths. Without the icon the lines take its column; the box
// never shrinks below the template, and the button keeps its margins to the edges and the lines.
AboutPlaces PlaceAboutBox(const AboutTemplate& box, bool withIcon,
                          const std::vector<int32_t>& lineWidths);

}  // namespace platform

// The About box's layout, worked out from the template's own places.
#include "platform/win/AboutLayout.h"

#include <algorithm>

namespace platform {

// Keeps the template's first line as the model for every line, and turns extra text width and
// extra lines into two growth amounts that move the button and enlarge the box.
AboutPlaces PlaceAboutBox(const AboutTemplate& box, bool withIcon,
                          const std::vector<int32_t>& lineWidths) {
  constexpr int32_t kTemplateLines = 2;
  const int32_t left = withIcon ? box.firstLine.left : box.icon.left;
  int32_t widest = 0;
  for (int32_t width : lineWidths) widest = std::max(widest, width);
  // Starting from the template's right edge keeps extraWidth from going negative when the lines
  // are short.
  const int32_t right = std::max(box.firstLine.right, left + widest);
  const int32_t count = static_cast<int32_t>(lineWidths.size());
  // Five lines at a pitch of 13 add 3 * 13 = 39; one line gives max(0, -1), so nothing, which
  // relies on count being signed.
  const int32_t extraHeight = std::max(0, count - kTemplateLines) * box.linePitch;
  const int32_t extraWidth = right - box.firstLine.right;

  AboutPlaces places;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t top = box.firstLine.top + i * box.linePitch;
    places.lines.push_back(Rect{left, top, right, top + box.firstLine.Height()});
  }
  places.button = OffsetRect(box.button, extraWidth, extraHeight);
  places.width = box.width + extraWidth;
  places.height = box.height + extraHeight;
  return places;
}

}  // namespace platform

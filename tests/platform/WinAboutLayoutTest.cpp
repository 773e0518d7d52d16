// The About box grown for its lines: the template's places for the About box's two short lines,
// taller for the help box's more, wider for a long path, the lines in the icon's column without
// it, and the button always at its margins.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win/AboutLayout.h"

namespace {

using platform::AboutPlaces;
using platform::AboutTemplate;

// Template 100 as 6 x 12 base units place it, in client pixels.
const AboutTemplate kTemplate{
    Rect{21, 23, 53, 55}, Rect{63, 23, 234, 36}, 19, Rect{170, 67, 245, 90}, 255, 101};

TEST(AboutLayout, GrowsForLinesAndKeepsTheButtonAtItsMargins) {
  const struct {
    const char* name;
    bool withIcon;
    std::vector<int32_t> widths;
    std::vector<Rect> lines;
    Rect button;
    int32_t width;
    int32_t height;
  } cases[] = {
      {"two short lines",
       true,
       {90, 160},
       {Rect{63, 23, 234, 36}, Rect{63, 42, 234, 55}},
       Rect{170, 67, 245, 90},
       255,
       101},
      {"a line as wide as the column",
       true,
       {171, 10},
       {Rect{63, 23, 234, 36}, Rect{63, 42, 234, 55}},
       Rect{170, 67, 245, 90},
       255,
       101},
      {"a longer line",
       true,
       {90, 201},
       {Rect{63, 23, 264, 36}, Rect{63, 42, 264, 55}},
       Rect{200, 67, 275, 90},
       285,
       101},
      {"one line", true, {40}, {Rect{63, 23, 234, 36}}, Rect{170, 67, 245, 90}, 255, 101},
      {"four lines without the icon",
       false,
       {150, 40, 120, 300},
       {Rect{21, 23, 321, 36}, Rect{21, 42, 321, 55}, Rect{21, 61, 321, 74}, Rect{21, 80, 321, 93}},
       Rect{257, 105, 332, 128},
       342,
       139},
      {"short lines without the icon",
       false,
       {40, 40},
       {Rect{21, 23, 234, 36}, Rect{21, 42, 234, 55}},
       Rect{170, 67, 245, 90},
       255,
       101},
  };
  for (const auto& c : cases) {
    const AboutPlaces places = platform::PlaceAboutBox(kTemplate, c.withIcon, c.widths);
    ASSERT_EQ(places.lines.size(), c.lines.size()) << c.name;
    for (size_t i = 0; i < c.lines.size(); ++i) {
      const Rect& got = places.lines[i];
      EXPECT_EQ(got, c.lines[i]) << c.name << ", line " << i << ": " << got.left << "," << got.top
                                 << "," << got.right << "," << got.bottom;
    }
    EXPECT_EQ(places.button, c.button)
        << c.name << ": button at " << places.button.left << "," << places.button.top;
    EXPECT_EQ(places.width, c.width) << c.name;
    EXPECT_EQ(places.height, c.height) << c.name;
  }
}

}  // namespace

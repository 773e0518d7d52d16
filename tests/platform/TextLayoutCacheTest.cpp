// The cairo layer's cache of shaped lines, kept apart for each scale.
#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/Font.h"
#include "platform/draw/TextLayoutCache.h"
#include "res/GameFacts.h"

namespace {

using platform::Font;
using platform::FontDescription;

// One cache serves every scale, each with its own shaped line and coverage.
TEST(DrawingContextScale, TextLayoutCacheKeepsEachScaleApart) {
  platform::TextLayoutCache cache;
  const Font font(FontDescription{facts::kSceneFaces, 16, 12, 400});
  const int width1 = cache.Get(u"Level 12", font, 1).width;
  const int mask1 = cairo_image_surface_get_width(cache.Get(u"Level 12", font, 1).mask.get());
  const platform::TextLayout& line2 = cache.Get(u"Level 12", font, 2);
  EXPECT_NEAR(line2.width, 2 * width1, 3);
  EXPECT_NEAR(cairo_image_surface_get_width(line2.mask.get()), 2 * mask1, 4);
  EXPECT_EQ(cache.Get(u"Level 12", font, 1).width, width1);
}

}  // namespace

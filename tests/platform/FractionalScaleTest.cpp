// The GDI layer at the scales Windows gives a window between the whole ones: every logical edge
// on the nearer device edge, shapes that share an edge sharing it, the double-size pictures drawn
// down with every source pixel counted, and fonts at the scaled em.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/DrawingContext.h"
#include "platform/Font.h"
#include "platform/gdi/DeviceScale.h"
#include "platform/gdi/DrawingContextImpl.h"
#include "platform/gdi/FontImpl.h"

namespace {

using platform::Bitmap;
using platform::Dpi;
using platform::DrawingContext;
using platform::DrawingContextImpl;

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);

int Edge(int64_t logical, int dpi) { return static_cast<int>(platform::DeviceEdge(logical, dpi)); }

DrawingContext AtDpi(int width, int height, int dpi) {
  return DrawingContext(std::make_unique<DrawingContextImpl>(width, height, Dpi{dpi}));
}

Bitmap Pattern(int width, int height, bool hasAlpha, const std::array<uint8_t, 4>& even,
               const std::array<uint8_t, 4>& odd) {
  Bitmap bitmap(width, height, hasAlpha);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto& p = x % 2 == 0 ? even : odd;
      std::copy(p.begin(), p.end(), bitmap.Pixels() + y * bitmap.Pitch() + x * 4);
    }
  }
  bitmap.PixelsChanged();
  return bitmap;
}

TEST(FractionalScale, EdgesRoundToTheNearerDeviceEdgeAndPixelsMapBack) {
  const struct {
    int dpi;
    int logical;
    int device;
  } cases[] = {{96, 7, 7},    {120, 1, 1},   {120, 2, 3},     {120, 485, 606},
               {144, 1, 2},   {144, 3, 5},   {144, 485, 728}, {192, 485, 970},
               {120, -1, -1}, {144, -1, -1}, {192, -1, -2},   {144, -3, -4}};
  for (const auto& c : cases) {
    EXPECT_EQ(Edge(c.logical, c.dpi), c.device) << c.logical << " at " << c.dpi;
    // Every device pixel from this edge to the next belongs to the logical pixel.
    for (int d = Edge(c.logical, c.dpi); d < Edge(c.logical + 1, c.dpi); ++d) {
      EXPECT_EQ(platform::LogicalPixelOf(d, c.dpi), c.logical) << d << " at " << c.dpi;
    }
  }
}

TEST(FractionalScale, SurfacesAndFillsCoverTheirRoundedDevicePixels) {
  for (int dpi : {120, 144, 168}) {
    SCOPED_TRACE(dpi);
    DrawingContext dc = AtDpi(10, 6, dpi);
    EXPECT_EQ(dc.DeviceWidth(), Edge(10, dpi));
    EXPECT_EQ(dc.DeviceHeight(), Edge(6, dpi));
    EXPECT_EQ(dc.ScaleDpi(), dpi);
    EXPECT_EQ(dc.Scale(), 1);
    // Side by side, the two share their edge: no gap, no overlap, no blend.
    dc.FillRect(Rect{1, 1, 4, 5}, kRed);
    dc.FillRect(Rect{4, 1, 7, 5}, kBlue);
    for (int x = 0; x < dc.DeviceWidth(); ++x) {
      const int y = Edge(2, dpi);
      const Colour want = x < Edge(1, dpi)   ? 0
                          : x < Edge(4, dpi) ? kRed
                          : x < Edge(7, dpi) ? kBlue
                                             : 0;
      EXPECT_EQ(dc.DevicePixelAt(x, y), want) << "column " << x;
    }
    EXPECT_EQ(dc.DevicePixelAt(Edge(2, dpi), Edge(1, dpi) - 1), 0u);
    EXPECT_EQ(dc.DevicePixelAt(Edge(2, dpi), Edge(5, dpi) - 1), kRed);
    EXPECT_EQ(dc.DevicePixelAt(Edge(2, dpi), Edge(5, dpi)), 0u);
  }
}

// Above 1x the double-size pixels are what is drawn: a red picture whose double size is blue
// shows blue, and at 1x red.
TEST(FractionalScale, DoubleSizePicturesAreDrawnAboveOneX) {
  for (int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(dpi);
    Bitmap picture = Pattern(4, 4, false, {0, 0, 255, 255}, {0, 0, 255, 255});
    ASSERT_TRUE(picture.SetDoubleSize(Pattern(8, 8, false, {255, 0, 0, 255}, {255, 0, 0, 255})));
    DrawingContext dc = AtDpi(6, 6, dpi);
    dc.DrawBitmap(picture, Rect{1, 1, 5, 5}, 255);
    const Colour want = dpi > 96 ? kBlue : kRed;
    int wrong = 0;
    for (int y = Edge(1, dpi); y < Edge(5, dpi); ++y) {
      for (int x = Edge(1, dpi); x < Edge(5, dpi); ++x) {
        wrong += dc.DevicePixelAt(x, y) != want;
      }
    }
    EXPECT_EQ(wrong, 0);
    // Its edges land on the rounded device edges, with nothing drawn beyond.
    EXPECT_EQ(dc.DevicePixelAt(Edge(1, dpi) - 1, Edge(2, dpi)), 0u);
    EXPECT_EQ(dc.DevicePixelAt(Edge(5, dpi), Edge(2, dpi)), 0u);
  }
}

// Drawn down to 1.25x or 1.5x, columns of black and white one source pixel wide mix into greys
// near the middle: each device pixel counts every source pixel it covers, so none is skipped and
// no device pixel is one column alone.
TEST(FractionalScale, PicturesDrawnDownCountEverySourcePixel) {
  for (bool hasAlpha : {false, true}) {
    for (int dpi : {120, 144}) {
      SCOPED_TRACE(dpi);
      Bitmap picture = Pattern(8, 2, hasAlpha, {0, 0, 0, 255}, {0, 0, 0, 255});
      ASSERT_TRUE(
          picture.SetDoubleSize(Pattern(16, 4, hasAlpha, {0, 0, 0, 255}, {255, 255, 255, 255})));
      DrawingContext dc = AtDpi(8, 2, dpi);
      dc.FillRect(Rect{0, 0, 8, 2}, kRed);
      dc.DrawBitmap(picture, Rect{0, 0, 8, 2}, 255);
      int lowest = 255;
      int highest = 0;
      for (int x = 0; x < dc.DeviceWidth(); ++x) {
        const Colour c = dc.DevicePixelAt(x, 1);
        ASSERT_TRUE(RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c)) << "column " << x;
        lowest = std::min<int>(lowest, RedOf(c));
        highest = std::max<int>(highest, RedOf(c));
      }
      // A device pixel covers 1.6 or 1.33 source pixels: at least a fifth of each colour.
      EXPECT_GE(lowest, 255 / 5);
      EXPECT_LE(highest, 255 - 255 / 5);
    }
  }
}

TEST(FractionalScale, FontsAreMadeAtTheScaledEm) {
  const platform::Font font(platform::FontDescription{"", 16, 0, 400});
  const struct {
    int dpi;
    LONG height;
  } cases[] = {{96, -16}, {120, -20}, {144, -24}, {168, -28}, {192, -32}};
  for (const auto& c : cases) {
    LOGFONTW made{};
    ASSERT_NE(GetObjectW(font.Impl().At(c.dpi), sizeof(made), &made), 0);
    EXPECT_EQ(made.lfHeight, c.height) << c.dpi;
  }
}

// The back buffer and the window's view of the client share one grid: copied out, every device
// pixel lands where it was drawn.
TEST(FractionalScale, BackBufferCopiesOutPixelForPixel) {
  DrawingContext window = AtDpi(20, 10, 144);
  DrawingContext client(window, Rect{0, 0, 20, 10});
  DrawingContext back(client, 20, 10);
  EXPECT_EQ(back.ScaleDpi(), 144);
  back.FillRect(Rect{3, 2, 9, 7}, kRed);
  back.FillRect(Rect{9, 2, 12, 7}, kBlue);
  client.CopyFrom(back, Rect{2, 1, 15, 9}, 2, 1);
  for (int y = 0; y < window.DeviceHeight(); ++y) {
    for (int x = 0; x < window.DeviceWidth(); ++x) {
      ASSERT_EQ(window.DevicePixelAt(x, y), back.DevicePixelAt(x, y)) << x << ", " << y;
    }
  }
}

}  // namespace

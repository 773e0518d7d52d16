// Drawing at scale 2 and 3: logical coordinates in, whole device pixels out, text and pictures at
// device resolution.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "PixelProbe.h"
#include "platform/Bitmap.h"
#include "platform/DrawingContext.h"
#include "platform/Font.h"
#include "platform/TextFormat.h"
#include "res/GameFacts.h"

namespace {

using platform::Bitmap;
using platform::DrawingContext;
using platform::Font;
using platform::FontDescription;
using platform::Pen;

constexpr Colour kBlack = 0;
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kGold = Rgb(173, 143, 3);
constexpr Colour kRed = Rgb(255, 0, 0);

// Compares every device pixel with expected(x, y); reports how many differ and the first.
void ExpectDevicePixels(const DrawingContext& dc, const std::function<Colour(int, int)>& expected) {
  int wrong = 0;
  for (int y = 0; y < dc.DeviceHeight(); ++y) {
    for (int x = 0; x < dc.DeviceWidth(); ++x) {
      const Colour want = expected(x, y);
      const Colour got = dc.DevicePixelAt(x, y);
      if (got == want) continue;
      if (wrong == 0) {
        ADD_FAILURE() << "first wrong device pixel (" << x << ", " << y << "): got " << std::hex
                      << got << ", want " << want << std::dec;
      }
      ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << "device pixels that differ";
}

Rect Scaled(const Rect& r, int scale) {
  return Rect{r.left * scale, r.top * scale, r.right * scale, r.bottom * scale};
}

Bitmap SolidBitmap(int width, int height, bool hasAlpha,
                   const std::function<std::array<uint8_t, 4>(int, int)>& bgra) {
  Bitmap bitmap(width, height, hasAlpha);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::array<uint8_t, 4> p = bgra(x, y);
      uint8_t* out = bitmap.Pixels() + static_cast<ptrdiff_t>(y) * bitmap.Pitch() +
                     static_cast<ptrdiff_t>(x) * 4;
      std::copy(p.begin(), p.end(), out);
    }
  }
  bitmap.PixelsChanged();
  return bitmap;
}

Colour ColourOf(const std::array<uint8_t, 4>& bgra) { return Rgb(bgra[2], bgra[1], bgra[0]); }

TEST(DrawingContextScale, SizesAreLogicalAndTheSurfaceIsInDevicePixels) {
  const DrawingContext dc(30, 20, 3);
  EXPECT_EQ(dc.Width(), 30);
  EXPECT_EQ(dc.Height(), 20);
  EXPECT_EQ(dc.Scale(), 3);
  EXPECT_EQ(dc.DeviceWidth(), 90);
  EXPECT_EQ(dc.DeviceHeight(), 60);
  const DrawingContext flat(30, 20, 0);
  EXPECT_EQ(flat.Scale(), 1);
  EXPECT_EQ(flat.DeviceWidth(), 30);
  // A buffer made like a window's surface takes that surface's scale, and starts black.
  DrawingContext window(30, 20, 2);
  window.FillRect(Rect{0, 0, 30, 20}, kWhite);
  const DrawingContext like(window, 12, 8);
  EXPECT_EQ(like.Scale(), 2);
  EXPECT_EQ(like.Width(), 12);
  EXPECT_EQ(like.DeviceWidth(), 24);
  EXPECT_EQ(like.DeviceHeight(), 16);
  ExpectDevicePixels(like, [](int, int) { return kBlack; });
}

// Fills, straight pen lines and clipped fills cover exactly the device pixels of their logical
// rectangles, on the direct fast path and on cairo's.
TEST(DrawingContextScale, FillsCoverExactlyTheDevicePixelsOfTheirLogicalRectangle) {
  struct Case {
    const char* name;
    std::function<void(DrawingContext&)> draw;
    Rect covered;  // logical
  };
  const Case cases[] = {
      {"fill",
       [](DrawingContext& dc) {
         dc.FillRect(Rect{3, 2, 11, 7}, kGold);
       },
       {3, 2, 11, 7}},
      {"fill over the edge",
       [](DrawingContext& dc) {
         dc.FillRect(Rect{-4, 10, 40, 30}, kGold);
       },
       {0, 10, 20, 16}},
      {"clipped fill",
       [](DrawingContext& dc) {
         dc.ClipTo(Rect{5, 4, 9, 12});
         dc.FillRect(Rect{0, 0, 20, 16}, kGold);
         dc.ResetClip();
       },
       {5, 4, 9, 12}},
      {"1 px line across",
       [](DrawingContext& dc) {
         dc.SelectPen(Pen{1, kGold});
         dc.MoveTo(2, 5);
         dc.LineTo(12, 5);
       },
       {2, 5, 13, 6}},
      {"3 px line down",
       [](DrawingContext& dc) {
         dc.SelectPen(Pen{3, kGold});
         dc.MoveTo(6, 3);
         dc.LineTo(6, 9);
       },
       {5, 2, 8, 11}},
  };
  for (int scale : {2, 3}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " at scale " << scale);
      DrawingContext dc(20, 16, scale);
      c.draw(dc);
      const Rect device = Scaled(c.covered, scale);
      ExpectDevicePixels(dc, [&](int x, int y) { return PtInRect(device, x, y) ? kGold : kBlack; });
    }
  }
}

// The window's frame: a 1-pixel black outline with rounded corners on a light window.
TEST(DrawingContextScale, OutlineIsScaleDevicePixelsWideBlackAndUnblended) {
  const Rect r{0, 0, 60, 40};
  for (int scale : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    DrawingContext dc(r.right + 2, r.bottom + 2, scale);
    dc.FillRect(Rect{0, 0, dc.Width(), dc.Height()}, kWhite);
    dc.SelectPen(Pen{1, kBlack});
    dc.RoundRectOutline(r, 8, 6);
    int black = 0;
    for (int y = 0; y < dc.DeviceHeight(); ++y) {
      for (int x = 0; x < dc.DeviceWidth(); ++x) {
        const Colour c = dc.DevicePixelAt(x, y);
        ASSERT_TRUE(c == kBlack || c == kWhite)
            << "blended " << std::hex << c << " at " << std::dec << x << ", " << y;
        black += c == kBlack;
      }
    }
    // Straight edges: exactly `scale` device pixels, then the window's colour.
    const int right = r.right * scale;
    const int bottom = r.bottom * scale;
    for (int i = 0; i < scale; ++i) {
      EXPECT_EQ(dc.DevicePixelAt(right / 2, i), kBlack) << "top, row " << i;
      EXPECT_EQ(dc.DevicePixelAt(right / 2, bottom - 1 - i), kBlack) << "bottom, row " << i;
      EXPECT_EQ(dc.DevicePixelAt(i, bottom / 2), kBlack) << "left, column " << i;
      EXPECT_EQ(dc.DevicePixelAt(right - 1 - i, bottom / 2), kBlack) << "right, column " << i;
    }
    EXPECT_EQ(dc.DevicePixelAt(right / 2, scale), kWhite);
    EXPECT_EQ(dc.DevicePixelAt(right / 2, bottom - 1 - scale), kWhite);
    EXPECT_EQ(dc.DevicePixelAt(scale, bottom / 2), kWhite);
    EXPECT_EQ(dc.DevicePixelAt(right - 1 - scale, bottom / 2), kWhite);
    EXPECT_EQ(dc.DevicePixelAt(right, bottom / 2), kWhite) << "outside on the right";
    // The corners are cut round, not square, and the ring is no fatter there than scale wide:
    // about scale device pixels per device pixel of its length.
    EXPECT_EQ(dc.DevicePixelAt(0, 0), kWhite);
    EXPECT_EQ(dc.DevicePixelAt(right - 1, bottom - 1), kWhite);
    const int perimeter = 2 * (right + bottom);
    EXPECT_LE(black, perimeter * scale) << "ring pixels";
    EXPECT_GE(black, (perimeter - 16 * scale) * scale) << "ring pixels";
  }
}

TEST(DrawingContextScale, SlantedPenLinesStayUnblended) {
  DrawingContext dc(20, 20, 2);
  dc.SelectPen(Pen{1, kGold});
  dc.MoveTo(2, 3);
  dc.LineTo(15, 11);
  const Ink ink = FindInk(dc, kBlack);
  EXPECT_GT(ink.pixels, 10);
  for (int y = 0; y < dc.DeviceHeight(); ++y) {
    for (int x = 0; x < dc.DeviceWidth(); ++x) {
      const Colour c = dc.DevicePixelAt(x, y);
      ASSERT_TRUE(c == kBlack || c == kGold) << x << ", " << y;
    }
  }
}

// White text on black; the inked device pixels.
std::unique_ptr<DrawingContext> DrawTitle(int scale) {
  static const Font font(FontDescription{facts::kSceneFaces, 16, 0, 700});
  auto dc = std::make_unique<DrawingContext>(200, 30, scale);
  dc->SelectFont(&font);
  dc->SetTextColor(kWhite);
  dc->DrawText(u"  Zorvan - v1.0 新的游戏", Rect{0, 0, 200, 30}, kTextSingleLine | kTextVCenter);
  return dc;
}

// Text at scale 2 is drawn from the glyph outlines at device size, so it has detail inside each
// 2 x 2 block of device pixels that a stretched scale-1 rendering cannot have: every block of a
// nearest-neighbour stretch is one colour.
TEST(DrawingContextScale, TextIsRenderedAtDeviceResolution) {
  const auto flatSurface = DrawTitle(1);
  const auto sharpSurface = DrawTitle(2);
  const DrawingContext& flat = *flatSurface;
  const DrawingContext& sharp = *sharpSurface;
  int inked = 0;
  int detailed = 0;
  for (int y = 0; y < flat.Height(); ++y) {
    for (int x = 0; x < flat.Width(); ++x) {
      std::set<Colour> block;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) block.insert(sharp.DevicePixelAt(2 * x + dx, 2 * y + dy));
      }
      if (block.size() == 1 && *block.begin() == kBlack) continue;
      ++inked;
      detailed += block.size() > 1;
    }
  }
  ASSERT_GT(inked, 100);
  EXPECT_GT(detailed, inked / 3) << detailed << " of " << inked << " inked blocks have detail";

  // And it stands where the scale-1 text stands, at twice the size.
  const Ink small = FindInk(flat, kBlack);
  Ink large;
  for (int y = 0; y < sharp.DeviceHeight(); ++y) {
    for (int x = 0; x < sharp.DeviceWidth(); ++x) {
      if (sharp.DevicePixelAt(x, y) == kBlack) continue;
      if (large.pixels++ == 0) large.box = Rect{x, y, x + 1, y + 1};
      large.box = Rect{std::min(large.box.left, x), std::min(large.box.top, y),
                       std::max(large.box.right, x + 1), std::max(large.box.bottom, y + 1)};
    }
  }
  const Rect want = Scaled(small.box, 2);
  EXPECT_NEAR(large.box.left, want.left, 4) << small.box << " then " << large.box;
  EXPECT_NEAR(large.box.top, want.top, 4) << small.box << " then " << large.box;
  EXPECT_NEAR(large.box.right, want.right, 8) << small.box << " then " << large.box;
  EXPECT_NEAR(large.box.bottom, want.bottom, 4) << small.box << " then " << large.box;
}

// A 4 x 2 picture whose double-size pixels are all different, so a pixel tells where it came
// from.
std::array<uint8_t, 4> DoubleSizePixel(int x, int y) {
  return {static_cast<uint8_t>(20 * x), static_cast<uint8_t>(60 * y), 200, 255};
}

TEST(DrawingContextScale, DoubleSizePixelsLandOneToOneAtScale2) {
  Bitmap bitmap = SolidBitmap(4, 2, false, [](int, int) {
    return std::array<uint8_t, 4>{9, 9, 9};
  });
  ASSERT_TRUE(bitmap.SetDoubleSize(SolidBitmap(8, 4, false, DoubleSizePixel)));
  const Rect dest{3, 2, 7, 4};

  DrawingContext sharp(10, 6, 2);
  sharp.DrawBitmap(bitmap, dest, 255);
  const Rect device = Scaled(dest, 2);
  ExpectDevicePixels(sharp, [&](int x, int y) {
    return PtInRect(device, x, y) ? ColourOf(DoubleSizePixel(x - device.left, y - device.top))
                                  : kBlack;
  });
  // A logical pixel reads as its top-left device pixel.
  EXPECT_EQ(sharp.PixelAt(4, 3), sharp.DevicePixelAt(8, 6));

  DrawingContext flat(10, 6);
  flat.DrawBitmap(bitmap, dest, 255);
  ExpectOnly(flat, dest, Rgb(9, 9, 9), kBlack);
}

// Without double-size pixels the picture is smoothed at scale 2: a black-to-white step gains
// greys between, and its edges stay as opaque as the picture.
TEST(DrawingContextScale, SinglePicturesAreSmoothedAtScale2) {
  for (bool hasAlpha : {false, true}) {
    SCOPED_TRACE(hasAlpha ? "with alpha" : "opaque");
    const Bitmap step = SolidBitmap(4, 1, hasAlpha, [](int x, int) {
      const uint8_t v = x < 2 ? 0 : 255;
      return std::array<uint8_t, 4>{v, v, v, 255};
    });
    DrawingContext dc(8, 3, 2);
    dc.FillRect(Rect{0, 0, 8, 3}, kRed);
    const Rect dest{2, 1, 6, 2};
    dc.DrawBitmap(step, dest, 255);
    const Rect device = Scaled(dest, 2);
    std::set<int> levels;
    for (int y = device.top; y < device.bottom; ++y) {
      int previous = -1;
      for (int x = device.left; x < device.right; ++x) {
        const Colour c = dc.DevicePixelAt(x, y);
        ASSERT_TRUE(RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c))
            << "background shows through at " << x << ", " << y << ": " << std::hex << c;
        EXPECT_GE(RedOf(c), previous) << "not monotonic at " << x << ", " << y;
        previous = RedOf(c);
        levels.insert(RedOf(c));
      }
    }
    EXPECT_EQ(dc.DevicePixelAt(device.left, device.top), kBlack);
    EXPECT_EQ(dc.DevicePixelAt(device.right - 1, device.top), kWhite);
    EXPECT_GT(levels.size(), 2u) << "no grey between black and white";
    EXPECT_EQ(dc.DevicePixelAt(device.left - 1, device.top), kRed);
  }
}

TEST(DrawingContextScale, DoubleSizeMustBeTwiceThePictureOfTheSameKind) {
  struct Case {
    const char* name;
    int width;
    int height;
    bool hasAlpha;
    bool accepted;
  };
  const Case cases[] = {
      {"twice", 6, 4, true, true},
      {"same size", 3, 2, true, false},
      {"three times", 9, 6, true, false},
      {"twice as wide only", 6, 2, true, false},
      {"no alpha where the picture has it", 6, 4, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap picture(3, 2, true);
    EXPECT_EQ(picture.SetDoubleSize(Bitmap(c.width, c.height, c.hasAlpha)), c.accepted);
    EXPECT_EQ(picture.DoubleSize() != nullptr, c.accepted);
  }
  EXPECT_FALSE(Bitmap().SetDoubleSize(Bitmap()));
}

// A copy between two scale-2 surfaces moves device pixels unchanged, by logical rectangles.
TEST(DrawingContextScale, CopyMovesDevicePixelsByLogicalRectangles) {
  Bitmap bitmap = SolidBitmap(4, 2, false, [](int, int) { return std::array<uint8_t, 4>{}; });
  ASSERT_TRUE(bitmap.SetDoubleSize(SolidBitmap(8, 4, false, DoubleSizePixel)));
  DrawingContext source(8, 4, 2);
  source.DrawBitmap(bitmap, Rect{0, 0, 4, 2}, 255);
  DrawingContext dest(12, 8, 2);
  dest.CopyFrom(source, Rect{1, 0, 3, 2}, 6, 5);
  const Rect device{12, 10, 16, 14};
  ExpectDevicePixels(dest, [&](int x, int y) {
    return PtInRect(device, x, y) ? source.DevicePixelAt(x - device.left + 2, y - device.top)
                                  : kBlack;
  });
}

}  // namespace

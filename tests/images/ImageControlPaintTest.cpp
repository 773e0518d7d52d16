// Image controls painted into real pixels: stretching, alpha blending, opaque copies, the order
// of background, picture and text, and the clip.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

#include "PixelAccess.h"
#include "platform/DrawingContext.h"
#include "scene/ATCImageImage.h"
#include "scene/ATImageControl.h"

namespace {

// Paints controls onto an in-memory surface and compares the resulting pixels with colours worked
// out in the test. Picture and Solid make the images, Surface makes a prefilled target, and
// PaintArgs joins that target to a clip covering all of it. Controls receive raw pointers to
// images owned by the test's unique_ptrs, so an image has to outlive the painting that uses it.
// Paint also reports the absolute rectangle through args.Bounds, which some tests check.
struct Straight {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  uint8_t alpha;
};

// A picture made in memory from straight colours; one with alpha is premultiplied, as the game
// does with its button faces.
std::unique_ptr<ATCImageImage> Picture(int width, int height, bool hasAlpha,
                                       const std::function<Straight(int, int)>& colourAt) {
  // The empty path means there is no file behind the image; its Bitmap is assigned directly
  // instead.
  auto image = std::make_unique<ATCImageImage>("");
  image->Bitmap = platform::Bitmap(width, height, hasAlpha);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Straight c = colourAt(x, y);
      uint8_t* p = images_test::PixelOf(image->Bitmap, x, y);
      p[0] = c.blue;
      p[1] = c.green;
      p[2] = c.red;
      p[3] = hasAlpha ? c.alpha : 0;  // an opaque picture's fourth byte is ignored, not alpha
    }
  }
  // Needed after writing through the raw pixel pointer, once the last byte is in place and before
  // the bitmap is drawn.
  image->Bitmap.PixelsChanged();
  image->PremultiplyAlpha();
  return image;
}

// Two by two pixels are enough for a target of whatever size, since stretching a single colour
// gives that colour everywhere. With hasAlpha left false, the alpha given in the colour is dropped
// by Picture.
std::unique_ptr<ATCImageImage> Solid(Straight colour, bool hasAlpha = false) {
  return Picture(2, 2, hasAlpha, [colour](int, int) { return colour; });
}

std::unique_ptr<platform::DrawingContext> Surface(int width, int height, Colour fill) {
  auto dc = std::make_unique<platform::DrawingContext>(width, height);
  dc->FillRect(Rect{0, 0, width, height}, fill);
  return dc;
}

// The clip spans the whole surface, so nothing is cut off unless a test narrows it afterwards. The
// arguments borrow the context, which must stay alive while they are in use.
ATPaintEventArgs PaintArgs(platform::DrawingContext* dc) {
  ATPaintEventArgs args;
  args.DC = dc;
  args.ClipRect = Rect{0, 0, dc->Width(), dc->Height()};
  return args;
}

// All three channels must be below 100, so a faint glyph edge, such as half black over white at
// about 127, is not counted as text.
bool IsDark(Colour c) { return RedOf(c) < 100 && GreenOf(c) < 100 && BlueOf(c) < 100; }

constexpr Colour kGrey = Rgb(128, 128, 128);

TEST(ImageControlPaint, HalfSizeRectangleShowsTheWholePictureShrunk) {
  // Four quadrants of 4 x 4 pixels, drawn into 4 x 4: each quadrant becomes 2 x 2.
  const Straight quadrants[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}},
                                    {{0, 0, 255, 255}, {255, 255, 255, 255}}};
  // Integer division picks the quadrant: x from 0 to 3 gives column 0, and 4 to 7 gives column 1.
  auto image = Picture(8, 8, false, [&](int x, int y) { return quadrants[y / 4][x / 4]; });
  auto dc = Surface(30, 30, kGrey);
  ATImageControl control(Rect{10, 20, 14, 24}, image.get());
  control.OriginX = 5;  // the picture goes to the absolute rectangle
  control.OriginY = 2;
  ATPaintEventArgs args = PaintArgs(dc.get());

  control.Paint(&args);

  // The control's rectangle moved by its origin: 10 + 5 = 15 and 20 + 2 = 22, with the size of 4 x
  // 4 kept.
  EXPECT_EQ(args.Bounds, (Rect{15, 22, 19, 26}));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Exact equality at the quadrant borders also shows that shrinking mixes no neighbouring
      // colours: column 1 is still the left quadrant and column 2 already the right one.
      const Straight& q = quadrants[y / 2][x / 2];
      EXPECT_EQ(dc->PixelAt(15 + x, 22 + y), Rgb(q.red, q.green, q.blue))
          << "pixel (" << x << ", " << y << ") of the shrunk picture";
    }
  }
  // One pixel beyond each side. Right and bottom are exclusive, so 19 and 26 are already outside.
  const std::pair<int, int> outside[] = {{14, 22}, {19, 22}, {15, 21}, {15, 26}};
  for (auto [x, y] : outside) {
    EXPECT_EQ(dc->PixelAt(x, y), kGrey) << "outside the rectangle at (" << x << ", " << y << ")";
  }
}

TEST(ImageControlPaint, PictureWithAlphaBlendsSourceOver) {
  const Colour background = Rgb(40, 80, 200);
  const Straight pixels[] = {
      {255, 0, 0, 0},      // transparent: the background shows through unchanged
      {255, 255, 0, 128},  // half: source-over blend
      {10, 20, 30, 255},   // opaque
      {0, 0, 0, 64},       // dark and faint: darkens a little
  };
  const int count = static_cast<int>(std::size(pixels));
  auto image = Picture(count, 1, true, [&](int x, int) { return pixels[x]; });
  auto dc = Surface(count, 1, background);
  ATImageControl control(Rect{0, 0, count, 1}, image.get());
  ATPaintEventArgs args = PaintArgs(dc.get());

  control.Paint(&args);

  for (int x = 0; x < count; ++x) {
    const Straight& s = pixels[x];
    // For the half-transparent pixel, red is 255 * 128 / 255 = 128 plus 40 * 127 / 255 = 19.9,
    // about 148. The background part stays fractional, so the tolerance of 1 covers whichever way
    // the drawing code rounds.
    auto blend = [&](uint8_t source, uint8_t under) {
      // The picture holds truncated premultiplied colours.
      const int premultiplied = source * s.alpha / 255;
      return premultiplied + under * (255.0 - s.alpha) / 255;
    };
    const double expected[] = {blend(s.red, RedOf(background)), blend(s.green, GreenOf(background)),
                               blend(s.blue, BlueOf(background))};
    const Colour got = dc->PixelAt(x, 0);
    const int channels[] = {RedOf(got), GreenOf(got), BlueOf(got)};
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(channels[c], expected[c], 1.0)
          << "pixel " << x << " (alpha " << +s.alpha << "), channel "
          << "RGB"[c];
    }
  }
}

TEST(ImageControlPaint, OpaquePictureCoversEverythingUnderIt) {
  // The fourth byte ends up zero. If drawing took it for alpha, the blue surface would show
  // through and the exact comparison would fail.
  auto image = Solid({200, 150, 100, 0});
  auto dc = Surface(20, 10, Rgb(0, 0, 255));
  ATImageControl control(Rect{2, 1, 18, 9}, image.get());
  ATPaintEventArgs args = PaintArgs(dc.get());

  control.Paint(&args);

  for (int y = 1; y < 9; ++y) {
    for (int x = 2; x < 18; ++x) {
      ASSERT_EQ(dc->PixelAt(x, y), Rgb(200, 150, 100)) << "(" << x << ", " << y << ")";
    }
  }
}

TEST(ImageControlPaint, WithoutImagePaintsLikeAPlainControl) {
  for (bool background : {false, true}) {
    auto plainDc = Surface(60, 30, kGrey);
    auto imageDc = Surface(60, 30, kGrey);
    ATControl plain(Rect{5, 5, 55, 25});
    ATImageControl imageless(Rect{5, 5, 55, 25}, nullptr);
    // The cast gives both list elements the same pointer type, without which the loop's braced
    // list would not compile. Both controls then get identical settings, so a pixel that differs
    // can come only from how the two classes paint.
    for (ATControl* control : {&plain, static_cast<ATControl*>(&imageless)}) {
      control->DrawBackground = background;
      control->BackColor = Rgb(250, 240, 10);
      control->Text = u"Ab";
      control->TextColor = Rgb(0, 0, 90);
    }
    ATPaintEventArgs plainArgs = PaintArgs(plainDc.get());
    ATPaintEventArgs imageArgs = PaintArgs(imageDc.get());

    plain.Paint(&plainArgs);
    imageless.Paint(&imageArgs);

    EXPECT_EQ(imageArgs.Bounds, plainArgs.Bounds);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 60; ++x) {
        ASSERT_EQ(imageDc->PixelAt(x, y), plainDc->PixelAt(x, y))
            << "(" << x << ", " << y << ") with DrawBackground " << background;
      }
    }
  }
}

TEST(ImageControlPaint, BackgroundThenPictureThenText) {
  auto white = Solid({255, 255, 255, 0});
  auto dc = Surface(80, 30, kGrey);
  ATImageControl control(Rect{0, 0, 80, 30}, white.get());
  control.DrawBackground = true;
  control.BackColor = Rgb(255, 0, 0);
  control.Text = u"MMMM";
  control.TextColor = Rgb(0, 0, 0);
  ATPaintEventArgs args = PaintArgs(dc.get());

  control.Paint(&args);

  int dark = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 80; ++x) {
      const Colour c = dc->PixelAt(x, y);
      // The white picture covers the whole red background, and black text over white yields greys
      // whose channels stay close together. Strong red with little green therefore means the
      // picture was not drawn over the background.
      ASSERT_FALSE(RedOf(c) > 200 && GreenOf(c) < 50)
          << "background shows at (" << x << ", " << y << ")";
      dark += IsDark(c);
    }
  }
  // Black text painted before the picture would be hidden under white, leaving no dark pixels to
  // count.
  EXPECT_GT(dark, 10) << "the text should be drawn over the picture";
}

TEST(ImageControlPaint, SwappedImageShowsOnTheNextPaint) {
  auto red = Solid({255, 0, 0, 0});
  auto blue = Solid({0, 0, 255, 0});
  auto dc = Surface(10, 10, kGrey);
  ATImageControl control(Rect{0, 0, 10, 10}, red.get());
  ATPaintEventArgs args = PaintArgs(dc.get());
  control.Paint(&args);
  ASSERT_EQ(dc->PixelAt(5, 5), Rgb(255, 0, 0));

  // The control is not rebuilt or told of the change; the next Paint must read the pointer afresh.
  // Both pictures stay owned by the test.
  control.Image = blue.get();
  control.Paint(&args);

  EXPECT_EQ(dc->PixelAt(5, 5), Rgb(0, 0, 255));
}

TEST(ImageControlPaint, OutsideTheClipNothingIsPainted) {
  auto red = Solid({255, 0, 0, 0});
  auto dc = Surface(20, 20, kGrey);
  ATImageControl control(Rect{0, 0, 10, 10}, red.get());
  control.DrawBackground = true;
  control.Text = u"M";
  ATPaintEventArgs args = PaintArgs(dc.get());
  args.ClipRect = Rect{10, 0, 20, 20};  // touches the right edge only, which is exclusive
  // A value no real paint would produce, so finding it intact afterwards proves that Paint did not
  // write Bounds for a control outside the clip.
  const Rect untouched{-1, -1, -1, -1};
  args.Bounds = untouched;

  control.Paint(&args);

  EXPECT_EQ(args.Bounds, untouched);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x)
      ASSERT_EQ(dc->PixelAt(x, y), kGrey) << "(" << x << ", " << y << ")";
  }
}

TEST(ImageControlPaint, OnlyTheLowByteOfAlphaCounts) {
  // Alpha is a 32-bit field, but drawing uses its low eight bits: 256 becomes 0 and 511 becomes
  // 255. Clamping instead would make 256 show full red, which the middle case rules out.
  const struct {
    int32_t alpha;
    Colour expected;
  } cases[] = {
      {255, Rgb(255, 0, 0)},
      {256, kGrey},  // low byte 0: nothing shows
      {256 + 255, Rgb(255, 0, 0)},
  };
  for (const auto& c : cases) {
    auto red = Solid({255, 0, 0, 255}, true);
    red->Alpha = c.alpha;
    auto dc = Surface(4, 4, kGrey);
    ATImageControl control(Rect{0, 0, 4, 4}, red.get());
    ATPaintEventArgs args = PaintArgs(dc.get());

    control.Paint(&args);

    EXPECT_EQ(dc->PixelAt(1, 1), c.expected) << "Alpha " << c.alpha;
  }
}

}  // namespace

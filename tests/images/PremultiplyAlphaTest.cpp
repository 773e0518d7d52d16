// PremultiplyAlpha: the truncating per-channel formula, and that it changes only alpha pictures'
// own pixels.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "PixelAccess.h"
#include "scene/ATCImageImage.h"

namespace {

using Pixel = std::array<uint8_t, 4>;  // blue, green, red, alpha

// An image whose picture is made in memory rather than read from a file.
ATCImageImage ImageOf(int width, int height, bool hasAlpha) {
  ATCImageImage image("");
  image.Bitmap = platform::Bitmap(width, height, hasAlpha);
  return image;
}

Pixel Read(platform::Bitmap& bitmap, int x, int y) {
  Pixel pixel;
  std::memcpy(pixel.data(), images_test::PixelOf(bitmap, x, y), 4);
  return pixel;
}

void Write(platform::Bitmap& bitmap, int x, int y, const Pixel& pixel) {
  std::memcpy(images_test::PixelOf(bitmap, x, y), pixel.data(), 4);
}

TEST(PremultiplyAlpha, ScalesEachColourByAlphaAndTruncates) {
  struct Case {
    Pixel before;
    Pixel after;
  };
  const Case cases[] = {
      {{200, 1, 128, 200}, {156, 0, 100, 200}},  // 157 if it rounded
      {{10, 20, 30, 255}, {10, 20, 30, 255}},    {{200, 100, 50, 0}, {0, 0, 0, 0}},
      {{128, 128, 128, 128}, {64, 64, 64, 128}}, {{255, 255, 255, 1}, {1, 1, 1, 1}},
      {{1, 254, 255, 254}, {0, 253, 254, 254}},
  };
  ATCImageImage image = ImageOf(static_cast<int>(std::size(cases)), 1, true);
  for (size_t i = 0; i < std::size(cases); ++i) {
    Write(image.Bitmap, static_cast<int>(i), 0, cases[i].before);
  }

  image.PremultiplyAlpha();

  for (size_t i = 0; i < std::size(cases); ++i) {
    const Pixel& b = cases[i].before;
    const Pixel got = Read(image.Bitmap, static_cast<int>(i), 0);
    EXPECT_EQ(got, cases[i].after)
        << "pixel b" << +b[0] << " g" << +b[1] << " r" << +b[2] << " a" << +b[3] << " gave b"
        << +got[0] << " g" << +got[1] << " r" << +got[2] << " a" << +got[3];
  }
}

// Every row is walked by the pitch and every pixel of it once: tall and wide shapes both come
// out with each pixel premultiplied exactly once.
TEST(PremultiplyAlpha, ReachesEveryPixelOnceWhateverTheShape) {
  const struct {
    int width;
    int height;
  } shapes[] = {{1, 7}, {7, 1}, {5, 3}, {33, 2}};
  for (const auto& shape : shapes) {
    ATCImageImage image = ImageOf(shape.width, shape.height, true);
    for (int y = 0; y < shape.height; ++y) {
      for (int x = 0; x < shape.width; ++x) Write(image.Bitmap, x, y, {200, 200, 200, 128});
    }
    image.PremultiplyAlpha();
    for (int y = 0; y < shape.height; ++y) {
      for (int x = 0; x < shape.width; ++x) {
        const Pixel expected{100, 100, 100, 128};
        ASSERT_EQ(Read(image.Bitmap, x, y), expected)
            << shape.width << " x " << shape.height << " picture, pixel (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(PremultiplyAlpha, LeavesPicturesWithoutAlphaAlone) {
  // The fourth byte of an opaque picture is not alpha: a zero there must not blacken it.
  ATCImageImage opaque = ImageOf(3, 2, false);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) Write(opaque.Bitmap, x, y, {90, 80, 70, 0});
  }
  opaque.PremultiplyAlpha();
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Pixel unchanged{90, 80, 70, 0};
      EXPECT_EQ(Read(opaque.Bitmap, x, y), unchanged) << "(" << x << ", " << y << ")";
    }
  }

  ATCImageImage empty("");
  empty.PremultiplyAlpha();
  EXPECT_TRUE(empty.Bitmap.IsEmpty());
  EXPECT_EQ(empty.GetWidth(), 0);
  EXPECT_EQ(empty.GetHeight(), 0);
}

}  // namespace

// The committed artwork: the pictures have the sizes, transparency and lightness the game relies
// on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ImageFiles.h"
#include "PixelAccess.h"
#include "platform/Bitmap.h"
#include "platform/DoubleSizeName.h"
#include "res/GameFacts.h"

namespace {

// Pictures relative to the resource folder.
std::string Image(const char* name) { return facts::kImageFolder + std::string(name); }
std::string Icon(int size) { return facts::kIconFolder + facts::IconFile(size); }

std::string Committed(const std::string& name) { return std::string(ZORVAN_RES_DIR) + "/" + name; }

int AlphaAt(const platform::Bitmap& b, int x, int y) { return images_test::PixelOf(b, x, y)[3]; }

// Mean of red, green and blue along the middle row, straight (not yet premultiplied) colours.
double MiddleRowLightness(const platform::Bitmap& b) {
  double sum = 0;
  const int from = b.Width() / 8;
  const int to = b.Width() - from;
  for (int x = from; x < to; ++x) {
    const uint8_t* p = images_test::PixelOf(b, x, b.Height() / 2);
    sum += (p[0] + p[1] + p[2]) / 3.0;
  }
  return sum / (to - from);
}

TEST(Artwork, EveryPictureHasADoubleSizeFileOfTheSameKind) {
  for (const char* image : facts::kImageFiles) {
    const std::string name = Image(image);
    const platform::Bitmap single = platform::Bitmap::FromFile(Committed(name));
    const platform::Bitmap twice =
        platform::Bitmap::FromFile(Committed(platform::DoubleSizeName(name)));
    ASSERT_FALSE(single.IsEmpty()) << name;
    EXPECT_EQ(twice.Width(), 2 * single.Width()) << name;
    EXPECT_EQ(twice.Height(), 2 * single.Height()) << name;
    EXPECT_EQ(twice.HasAlpha(), single.HasAlpha()) << name;
  }
}

TEST(Artwork, FacesAndIconsHaveSoftTransparentEdges) {
  for (const std::string& name :
       {Image(facts::kButtonNormalImage), Image(facts::kButtonHoverImage),
        Icon(facts::kIconSizes.front()), Icon(facts::kIconSizes.back())}) {
    const platform::Bitmap b = platform::Bitmap::FromFile(Committed(name));
    ASSERT_TRUE(b.HasAlpha()) << name;
    const int w = b.Width();
    const int h = b.Height();
    // The hover face's glow may just reach the corners, too faint to see.
    EXPECT_LT(AlphaAt(b, 0, 0), 8) << name << ": rounded corner";
    EXPECT_LT(AlphaAt(b, w - 1, h - 1), 8) << name << ": rounded corner";
    EXPECT_EQ(AlphaAt(b, w / 2, h / 2), 255) << name << ": solid middle";
    int partial = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) partial += AlphaAt(b, x, y) > 0 && AlphaAt(b, x, y) < 255;
    }
    EXPECT_GT(partial, w) << name << ": antialiased edge";
  }
}

TEST(Artwork, ButtonFacesAreLightAndTheHoverFaceBrighter) {
  const platform::Bitmap normal =
      platform::Bitmap::FromFile(Committed(Image(facts::kButtonNormalImage)));
  const platform::Bitmap hover =
      platform::Bitmap::FromFile(Committed(Image(facts::kButtonHoverImage)));
  ASSERT_FALSE(normal.IsEmpty() || hover.IsEmpty());
  // Black text sits on both.
  EXPECT_GT(MiddleRowLightness(normal), 190);
  EXPECT_GT(MiddleRowLightness(hover), 190);
  // The hover face glows around its edge where the normal one has only its shadow.
  int glow = 0;
  int shadow = 0;
  for (int x = 0; x < normal.Width(); ++x) {
    glow += AlphaAt(hover, x, 1) > 0;
    shadow += AlphaAt(normal, x, 1) > 0;
  }
  EXPECT_GT(glow, shadow);
}

}  // namespace

// Pictures decoded on their first draw, and pictures with a double-size file beside them: read
// only when drawn at scale 2, premultiplied like the picture, and left unused when they do not
// fit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "ImageFiles.h"
#include "PngBytes.h"
#include "platform/DrawingContext.h"
#include "scene/ATCImageImage.h"

namespace {

using images_test::TempFolder;
using images_test::WriteFile;

// Writes small solid-colour PNG files into a temporary folder, loads them through ATCImageImage
// and checks one drawn pixel against a blend computed by hand. The picture and its double-size
// partner have different colours, so the drawn pixel tells which file was used. DrawnAt triggers
// the lazy reads, which makes the order of draws and pointer checks matter: Bitmap is inspected
// before or after a draw on purpose.
struct Straight {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  uint8_t alpha;
};

constexpr Straight kSingle{200, 100, 0, 128};
constexpr Straight kDouble{0, 100, 200, 128};
constexpr Colour kWhite = Rgb(255, 255, 255);

// A solid RGBA picture file.
std::string SolidPng(uint32_t width, uint32_t height, Straight c) {
  std::string rows;
  for (uint32_t y = 0; y < height; ++y) {
    // PNG puts a filter byte before the samples of a row; zero means the samples are stored
    // unfiltered.
    rows += '\0';
    for (uint32_t x = 0; x < width; ++x) {
      rows += {static_cast<char>(c.red), static_cast<char>(c.green), static_cast<char>(c.blue),
               static_cast<char>(c.alpha)};
    }
  }
  return images_test::PngFile(width, height, 6, rows);
}

// The colour a straight-alpha pixel gives over white.
Colour OverWhite(Straight c) {
  // Source-over with white as the background, in integers that truncate. For kSingle this gives
  // (227, 177, 127) and for kDouble (127, 177, 227), so red and blue tell the two pictures apart
  // while green cannot.
  const auto channel = [&](uint8_t v) {
    return static_cast<uint8_t>((v * c.alpha + 255 * (255 - c.alpha)) / 255);
  };
  return Rgb(channel(c.red), channel(c.green), channel(c.blue));
}

// Allows 2 per channel, because premultiplying and blending round separately from the single
// division in OverWhite.
void ExpectNear(Colour got, Colour want, const std::string& where) {
  EXPECT_LE(std::abs(RedOf(got) - RedOf(want)), 2)
      << where << std::hex << ": " << got << " want " << want;
  EXPECT_LE(std::abs(GreenOf(got) - GreenOf(want)), 2)
      << where << std::hex << ": " << got << " want " << want;
  EXPECT_LE(std::abs(BlueOf(got) - BlueOf(want)), 2)
      << where << std::hex << ": " << got << " want " << want;
}

// Draws the image over white into a 2 x 2 logical rectangle and reads a device pixel inside it.
Colour DrawnAt(ATCImageImage& image, int scale) {
  platform::DrawingContext dc(4, 4, scale);
  dc.FillRect(Rect{0, 0, 4, 4}, kWhite);
  image.Draw(&dc, Rect{1, 1, 3, 3});
  // A device pixel next to the rectangle's centre: (1, 2) at scale 1, (3, 4) at scale 2, where the
  // rectangle covers device pixels 2 to 5.
  return dc.DevicePixelAt(2 * scale - 1, 2 * scale);
}

TEST(DoubleSizeImage, IsReadOnlyWhenDrawnAtScale2AndPremultipliedToo) {
  TempFolder folder;
  WriteFile(folder / "face.png", SolidPng(2, 2, kSingle));
  WriteFile(folder / "face@2x.png", SolidPng(4, 4, kDouble));
  ATCImageImage image(folder / "face.png");
  image.PremultiplyAlpha();
  EXPECT_EQ(image.GetWidth(), 2);
  EXPECT_EQ(image.GetHeight(), 2);

  ExpectNear(DrawnAt(image, 1), OverWhite(kSingle), "scale 1");
  // Has to be checked before the scale 2 draw below, which loads the double-size picture into the
  // same image.
  EXPECT_EQ(image.Bitmap.DoubleSize(), nullptr) << "read at scale 1";

  ExpectNear(DrawnAt(image, 2), OverWhite(kDouble), "scale 2");
  ASSERT_NE(image.Bitmap.DoubleSize(), nullptr);
  EXPECT_EQ(image.GetWidth(), 2) << "the layout size stays the picture's own";
  ExpectNear(DrawnAt(image, 3), OverWhite(kDouble), "scale 3");
}

TEST(DoubleSizeImage, OneThatDoesNotFitLeavesThePictureScaled) {
  struct Case {
    const char* name;
    std::string bytes;  // empty: no file
  };
  // The picture is 2 x 2, so a fitting partner would be exactly 4 x 4; these cases are absent, too
  // small, too large or undecodable.
  const Case cases[] = {
      {"missing", ""},
      {"same size as the picture", SolidPng(2, 2, kDouble)},
      {"three times the size", SolidPng(6, 6, kDouble)},
      {"not a picture", "not a picture at all"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    WriteFile(folder / "face.png", SolidPng(2, 2, kSingle));
    if (!c.bytes.empty()) WriteFile(folder / "face@2x.png", c.bytes);
    ATCImageImage image(folder / "face.png");
    image.PremultiplyAlpha();
    ExpectNear(DrawnAt(image, 2), OverWhite(kSingle), "scale 2");
    EXPECT_EQ(image.Bitmap.DoubleSize(), nullptr);
  }
}

TEST(LazyPicture, SizedFromTheHeaderDecodedOnFirstDrawPremultipliedAsIfEager) {
  TempFolder folder;
  const std::string path = folder / "face.png";
  WriteFile(path, SolidPng(3, 2, kSingle));

  ATCImageImage lazy(path);
  EXPECT_EQ(lazy.GetWidth(), 3);
  EXPECT_EQ(lazy.GetHeight(), 2);
  EXPECT_TRUE(lazy.Bitmap.IsEmpty()) << "decoded before it was drawn";
  // Called while there are no pixels yet, so the request must be remembered and applied at
  // decoding. The exact comparisons with the eager image below would fail if it were lost or
  // applied twice.
  lazy.PremultiplyAlpha();
  ATCImageImage copy = lazy.Copy();  // decodes the original too

  ATCImageImage eager(path);
  eager.Decode();
  eager.PremultiplyAlpha();
  const Colour want = DrawnAt(eager, 1);
  ExpectNear(want, OverWhite(kSingle), "eager");
  EXPECT_EQ(DrawnAt(lazy, 1), want) << "premultiplied before decoding";
  EXPECT_EQ(DrawnAt(copy, 1), want) << "copy";
  EXPECT_EQ(copy.GetWidth(), 3);

  // A file that cannot be opened gives width 0, and an explicit Decode leaves the bitmap empty.
  ATCImageImage missing(folder / "missing.png");
  EXPECT_EQ(missing.GetWidth(), 0);
  missing.Decode();
  EXPECT_TRUE(missing.Bitmap.IsEmpty());
}

}  // namespace

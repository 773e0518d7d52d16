// Text placement, clipping, faces, width scaling and odd UTF-16, read back from the pixels.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "PixelProbe.h"
#include "platform/DrawingContext.h"
#include "platform/Font.h"
#include "platform/TextFormat.h"
#include "res/GameFacts.h"

namespace {

using platform::DrawingContext;
using platform::Font;
using platform::FontDescription;

constexpr Colour kBlack = 0;
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kTan = Rgb(180, 140, 78);
// Without kTextCenter the line starts at the left of its rectangle.
constexpr uint32_t kLeftVCenter = kTextSingleLine | kTextVCenter;

struct Drawn {
  Ink ink;
  // Glyph edges are blended with the background, so ink alone does not prove that the requested
  // colour was used; at least one pixel must have it unmixed.
  bool hasTextColour = false;
};

// Draws text in white on black into a 240 x 60 surface and reports its ink.
Drawn DrawOnBlack(const Font* font, std::u16string_view text, const Rect& rect, uint32_t format) {
  // A new black surface for every call means the ink found belongs to this text alone.
  DrawingContext dc(240, 60);
  dc.SelectFont(font);
  dc.SetTextColor(kWhite);
  dc.DrawText(text, rect, format);
  Drawn drawn{FindInk(dc, kBlack)};
  for (int y = 0; y < dc.Height() && !drawn.hasTextColour; ++y) {
    for (int x = 0; x < dc.Width(); ++x) {
      if (dc.PixelAt(x, y) == kWhite) drawn.hasTextColour = true;
    }
  }
  return drawn;
}

// Edges may coincide. An Ink without pixels keeps its zero box, which says nothing about
// placement, so callers check the pixel count as well.
bool Contains(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

TEST(DrawText, PlacesOneLineInsideItsRectangleByTheFormat) {
  struct Case {
    const char* name;
    const char* faces;  // null: no font selected
    int height;
    int weight;
    std::u16string text;
    Rect rect;
    uint32_t format;
  };
  const Case cases[] = {
      {"Chinese, centred, default face",
       nullptr,
       16,
       400,
       u"新的游戏",
       {20, 10, 220, 50},
       kTextDefaultFormat},
      {"mixed, centred, bold 24",
       facts::kSceneFaces,
       24,
       700,
       u"说  明 Info",
       {10, 5, 230, 55},
       kTextDefaultFormat},
      {"Latin in a missing face",
       "No Such Face Anywhere",
       16,
       400,
       u"Typing Quit",
       {30, 15, 200, 45},
       kTextDefaultFormat},
      {"title, left-aligned",
       facts::kSceneFaces,
       16,
       400,
       u"  Zorvan - v1.0",
       {0, 0, 240, 30},
       kLeftVCenter},
      {"top-left",
       facts::kSceneFaces,
       16,
       400,
       u"层数 Level  3",
       {40, 20, 200, 60},
       kTextSingleLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Font> font;
    // With null faces the pointer stays empty and DrawOnBlack selects no font at all.
    if (c.faces != nullptr)
      font = std::make_unique<Font>(FontDescription{c.faces, c.height, 0, c.weight});
    const Drawn drawn = DrawOnBlack(font.get(), c.text, c.rect, c.format);
    const Ink& ink = drawn.ink;
    ASSERT_GT(ink.pixels, 20);
    EXPECT_TRUE(drawn.hasTextColour) << "no pixel in the full text colour";
    EXPECT_TRUE(Contains(c.rect, ink.box)) << "ink " << ink.box << " in " << c.rect;
    // The ink's height must be roughly the font's: 10 to 20 rows for height 16, 15 to 30 for
    // height 24. This catches a wrong size while leaving room for differences between faces.
    EXPECT_GE(ink.box.Height(), c.height * 5 / 8) << "ink " << ink.box;
    EXPECT_LE(ink.box.Height(), c.height * 5 / 4) << "ink " << ink.box;
    const double rectCentreX = (c.rect.left + c.rect.right) / 2.0;
    const double rectCentreY = (c.rect.top + c.rect.bottom) / 2.0;
    if (c.format & kTextCenter) {
      EXPECT_NEAR(ink.CentreX(), rectCentreX, 2.0) << "ink " << ink.box;
    } else {
      // Leading spaces leave no ink but still move the first glyph to the right, so such text gets
      // an allowance of 20 pixels instead of 3.
      EXPECT_LE(ink.box.left - c.rect.left, c.text[0] == u' ' ? 20 : 3) << "ink " << ink.box;
    }
    if (c.format & kTextVCenter) {
      EXPECT_NEAR(ink.CentreY(), rectCentreY, 2.0) << "ink " << ink.box;
    } else {
      // Top-aligned glyphs may start a little below the rectangle's top; for height 16 the
      // allowance is 16 / 3 = 5 rows.
      EXPECT_LE(ink.box.top - c.rect.top, c.height / 3) << "ink " << ink.box;
    }
  }
}

TEST(DrawText, ClipsALongLineToItsRectangle) {
  const Font font(FontDescription{facts::kSceneFaces, 24, 0, 700});
  const uint32_t formats[] = {kTextDefaultFormat, kLeftVCenter, kTextSingleLine};
  for (uint32_t format : formats) {
    SCOPED_TRACE(format);
    // The rectangle is 12 rows high for a font of height 24 and far narrower than the text, so the
    // line has to be cut both vertically and horizontally.
    const Rect rect{60, 20, 120, 32};
    const Drawn drawn =
        DrawOnBlack(&font, u"退  出 Quit 新的游戏 New Game 返回 主菜单", rect, format);
    EXPECT_GT(drawn.ink.pixels, 20);
    EXPECT_TRUE(Contains(rect, drawn.ink.box)) << "ink " << drawn.ink.box;
  }
}

TEST(DrawText, NoFontMeansTheDefaultFace) {
  DrawingContext dc(10, 10);
  const Font font(FontDescription{});
  // SelectFont returns the font selected before, which is null on a new context. The second call
  // therefore hands back &font while clearing the selection.
  EXPECT_EQ(dc.SelectedFont(), nullptr);
  EXPECT_EQ(dc.SelectFont(&font), nullptr);
  EXPECT_EQ(dc.SelectFont(nullptr), &font);
  const Rect rect{0, 0, 240, 60};
  EXPECT_EQ(DrawOnBlack(nullptr, u"返回 Back", rect, kTextDefaultFormat).ink.box,
            DrawOnBlack(&font, u"返回 Back", rect, kTextDefaultFormat).ink.box);
}

// A width of 0 keeps the face's natural proportions, while 16 asks for that average character
// width. The ratio near 2 expects the scene face to average about 8 pixels at height 16, so
// another face could need other numbers.
TEST(DrawText, WidthStretchesTheAverageCharacter) {
  const Font natural(FontDescription{facts::kSceneFaces, 16, 0, 400});
  const Font doubled(FontDescription{facts::kSceneFaces, 16, 16, 400});
  const Rect rect{0, 0, 240, 60};
  const Ink narrow = DrawOnBlack(&natural, u"Level 12", rect, kTextDefaultFormat).ink;
  const Ink wide = DrawOnBlack(&doubled, u"Level 12", rect, kTextDefaultFormat).ink;
  const double ratio = static_cast<double>(wide.box.Width()) / narrow.box.Width();
  EXPECT_NEAR(ratio, 2.0, 0.3) << narrow.box << " and " << wide.box;
  // The rectangle runs from 0 to 240, so its centre is 120. Text stretched after being centred by
  // its natural width would miss it.
  EXPECT_NEAR(wide.CentreX(), 120.0, 2.0) << "stretched text is centred by its stretched width";
}

// Fonts are told apart by what they describe, so a font made where a freed one lived is not
// mistaken for it by the context that drew with the old one.
TEST(DrawText, ANewFontInAFreedFontsPlaceIsLaidOutAnew) {
  DrawingContext dc(240, 60);
  dc.SetTextColor(kWhite);
  const Rect rect{0, 0, 240, 60};
  // The optional holds the Font inside itself, so emplace builds the next one at the same address,
  // which the later ASSERT_EQ confirms.
  std::optional<Font> font(std::in_place, FontDescription{facts::kSceneFaces, 12, 0, 400});
  const Font* const place = &*font;
  dc.SelectFont(place);
  dc.DrawText(u"游戏", rect, kTextDefaultFormat);
  const Ink small = FindInk(dc, kBlack);

  // The context still holds this pointer, so nothing may be drawn between reset and emplace. The
  // font is deliberately not selected again: the context has to notice the change from the
  // description alone.
  font.reset();
  font.emplace(FontDescription{facts::kSceneFaces, 32, 0, 400});
  ASSERT_EQ(&*font, place);
  // The first text must be painted over, or its pixels would count towards the second measurement.
  dc.FillRect(rect, kBlack);
  dc.DrawText(u"游戏", rect, kTextDefaultFormat);
  const Ink large = FindInk(dc, kBlack);
  // Going from height 12 to 32 is a factor of about 2.7, so a reused layout of the old font cannot
  // pass a limit of 2.
  EXPECT_GT(large.box.Height(), small.box.Height() * 2) << small.box << " then " << large.box;
}

TEST(DrawText, OddUtf16NeitherCrashesNorLosesTheRest) {
  const Rect rect{0, 0, 240, 60};
  struct Case {
    const char* name;
    std::u16string text;
    std::u16string drawnAs;
  };
  // The literals are split before B because a \x escape takes every hex digit that follows, and B
  // is one. \U takes exactly eight digits, so there B can follow directly.
  const Case cases[] = {
      {"lone high surrogate",
       u"A\xD800"
       u"B",
       u"A\xFFFD"
       u"B"},
      {"lone low surrogate at the end", u"AB\xDC00", u"AB\xFFFD"},
      {"pair kept",
       u"A\xD83D\xDE00"
       u"B",
       u"A\U0001F600B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ink got = DrawOnBlack(nullptr, c.text, rect, kTextDefaultFormat).ink;
    // The expected picture is drawn the same way with the replacement character written out, so
    // the comparison does not depend on which face supplies the glyphs.
    const Ink want = DrawOnBlack(nullptr, c.drawnAs, rect, kTextDefaultFormat).ink;
    EXPECT_GT(got.pixels, 0);
    EXPECT_EQ(got.box, want.box);
    EXPECT_EQ(got.pixels, want.pixels);
  }
}

TEST(DrawText, PaintsNoBackgroundAndNothingForAnEmptyRectangle) {
  DrawingContext dc(100, 30);
  dc.FillRect(Rect{0, 0, 100, 30}, kTan);
  dc.SetTextColor(kBlack);
  dc.DrawText(u"Zorvan", Rect{0, 0, 100, 0}, kTextDefaultFormat);
  dc.DrawText(u"", Rect{0, 0, 100, 30}, kTextDefaultFormat);
  // The background for this search is tan, so one check covers both calls before it: the rectangle
  // of zero height and the empty string.
  EXPECT_EQ(FindInk(dc, kTan).pixels, 0);
  dc.DrawText(u"  Zorvan", Rect{0, 0, 100, 30}, kLeftVCenter);
  const Ink ink = FindInk(dc, kTan);
  EXPECT_GT(ink.pixels, 0);
  // A painted background would make every pixel of the box differ from tan. The corner pixel read
  // next also lies under the leading spaces, where a background would show without any glyph.
  EXPECT_LT(ink.pixels, ink.box.Width() * ink.box.Height()) << "text filled its whole box";
  EXPECT_EQ(dc.PixelAt(0, 0), kTan);
}

}  // namespace

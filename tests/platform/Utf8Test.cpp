// The UTF-16 and UTF-8 conversions: every length of sequence, pairs, lone surrogates, U+0000,
// and bytes that are no UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "platform/Utf8.h"

namespace {

// Runs tables of named cases through the two conversions and compares each result with text
// written out by hand. The first test covers encoding, where a surrogate without its partner
// becomes U+FFFD, the bytes EF BF BD, and the output stops at U+0000. The second sends encoded
// text back through the decoder, then gives it malformed bytes. A mismatch in a table prints the
// case's name.
TEST(ToUtf8, ConvertsEveryUnitAndReplacesLoneSurrogates) {
  // Some literals are split before a B or an A because a hex escape would take that letter as one
  // more digit. The U+0000 case passes its length, 5, since the constructor would otherwise stop
  // at the zero itself.
  const struct {
    const char* name;
    std::u16string text;
    std::string utf8;
  } cases[] = {
      {"empty", u"", ""},
      {"ASCII", u"Quit", "Quit"},
      {"two bytes", u"\u00E9\u07FF", "\xC3\xA9\xDF\xBF"},
      {"three bytes", u"关于 Zorvan", "\xE5\x85\xB3\xE4\xBA\x8E Zorvan"},
      {"last of the basic plane", u"\uFFFF", "\xEF\xBF\xBF"},
      {"pair",
       u"A\xD83D\xDE00"
       u"B",
       "A\xF0\x9F\x98\x80"
       "B"},
      {"highest pair", u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},
      {"lone high surrogate",
       u"A\xD800"
       u"B",
       "A\xEF\xBF\xBD"
       "B"},
      {"lone high surrogate at the end", u"AB\xD800", "AB\xEF\xBF\xBD"},
      {"lone low surrogate",
       u"\xDC00"
       u"A",
       "\xEF\xBF\xBD"
       "A"},
      {"two high surrogates then a low", u"\xD800\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
      {"low before high", u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"ends at U+0000", std::u16string(u"AB\0CD", 5), "AB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::ToUtf8(c.text), c.utf8) << c.name;
  }
}

TEST(FromUtf8, RoundTripsAndReplacesWhatIsNoCharacter) {
  // Only well-formed text without U+0000 can come back unchanged.
  for (const std::u16string& text :
       {std::u16string(u"Quit"), std::u16string(u"\u00E9\u07FF\uFFFF"),
        std::u16string(u"关于 Zorvan"), std::u16string(u"A\xD83D\xDE00\xDBFF\xDFFF")}) {
    EXPECT_EQ(platform::FromUtf8(platform::ToUtf8(text)), text);
  }
  // Each byte rejected here yields its own U+FFFD: E5 85 gives two, F4 90 80 80 gives four.
  const struct {
    const char* name;
    std::string utf8;
    std::u16string text;
  } cases[] = {
      {"continuation alone",
       "A\x80"
       "B",
       u"A\xFFFD"
       u"B"},
      {"cut short at the end", "AB\xE5\x85", u"AB\xFFFD\xFFFD"},
      {"overlong slash", "\xC0\xAF", u"\xFFFD\xFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::FromUtf8(c.utf8), c.text) << c.name;
  }
}

}  // namespace

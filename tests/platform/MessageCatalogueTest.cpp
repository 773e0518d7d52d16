// The .mo reader on both systems: the shipped Chinese catalogue as msgfmt compiled it, catalogues
// made here byte by byte, every malformed one refused without reading past its bytes, the plural
// rules gettext's languages use, and which catalogue a Windows display language picks.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/MessageCatalogue.h"

namespace {

using platform::CatalogueNamesFor;
using platform::MessageCatalogue;
using platform::PluralRule;

using Messages = std::vector<std::pair<std::string, std::string>>;

// Overwrites four bytes in place and never grows the string, so the caller must have sized it to
// at least at + 4.
void PutWord(std::string& out, std::size_t at, std::uint32_t value, bool bigEndian) {
  for (int i = 0; i < 4; ++i) {
    // The shift picks which byte of the value goes at offset i. 0x950412de comes out as de 12 04
    // 95 in little-endian order and as 95 04 12 de in big-endian order.
    const int shift = bigEndian ? 8 * (3 - i) : 8 * i;
    out[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> shift) & 0xff);
  }
}

// A catalogue laid out as msgfmt lays one out: the header, both tables, then the strings.
std::string Compiled(const Messages& messages, bool bigEndian = false) {
  const auto count = static_cast<std::uint32_t>(messages.size());
  // Each message needs two 8-byte entries, one for the original and one for the translation. The
  // zero fill also supplies the header words not written below: revision 0 and no hash table.
  std::string out(28 + 16 * messages.size(), '\0');
  PutWord(out, 0, 0x950412de, bigEndian);
  PutWord(out, 8, count, bigEndian);
  PutWord(out, 12, 28, bigEndian);
  // The translations' table follows the originals' table directly: with three messages it starts
  // at 28 + 24 = 52.
  PutWord(out, 16, 28 + 8 * count, bigEndian);
  for (int side = 0; side < 2; ++side) {
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::string& text = side == 0 ? messages[i].first : messages[i].second;
      // Entries are numbered through both tables. For three messages, the last translation is
      // entry 1 * 3 + 2 = 5, at byte 28 + 40 = 68.
      const std::size_t entry = 28 + 8 * (side * count + i);
      PutWord(out, entry, static_cast<std::uint32_t>(text.size()), bigEndian);
      // The offset is the size of the output before the text is appended, so this has to run
      // before the two appends.
      PutWord(out, entry + 4, static_cast<std::uint32_t>(out.size()), bigEndian);
      out += text;
      // The NUL follows the text but isn't counted in the stored length.
      out += '\0';
    }
  }
  return out;
}

// Builds the translation of the empty message, where a catalogue keeps its metadata. The plural
// line comes last and brings its own newline.
std::string Header(const std::string& plural,
                   const std::string& type = "text/plain; charset=UTF-8") {
  return "Project-Id-Version: zorvan\nContent-Type: " + type + "\n" + plural;
}

// The last message is a plural one: its original holds singular and plural with a NUL between
// them, so its length is given explicitly, or the string would end at that NUL.
const Messages kChinese = {
    {"", Header("Plural-Forms: nplurals=1; plural=0;\n")},
    {"New Game", "新的游戏"},
    {std::string("Game of {1} disk\0Game of {1} disks", 33), "{1} 个圆盘的游戏"},
};

std::string ShippedChinese() {
  // Binary mode matters on Windows, where text mode would turn CR LF into LF and so shift the
  // offsets stored in the file.
  std::ifstream file(ZORVAN_TEST_CATALOGUE, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(MessageCatalogue, TheShippedChineseCatalogueAsMsgfmtCompiledIt) {
  const std::string bytes = ShippedChinese();
  // A file that can't be opened yields an empty string, so this reports the path instead of a
  // puzzling parse failure.
  ASSERT_FALSE(bytes.empty()) << ZORVAN_TEST_CATALOGUE;
  const auto catalogue = MessageCatalogue::Read(bytes);
  ASSERT_TRUE(catalogue);
  const struct {
    const char* english;
    const char* chinese;
  } cases[] = {
      {"en", "zh"},
      {"Help", "说明"},
      {"OK", "确定"},
      {"Peg {1}: empty", "第 {1} 根柱子：空"},
  };
  for (const auto& c : cases) {
    const std::string* found = catalogue->Find(c.english);
    ASSERT_NE(found, nullptr) << c.english;
    EXPECT_EQ(*found, c.chinese) << c.english;
  }
  EXPECT_EQ(catalogue->Find("No such message"), nullptr);
  // The lookup takes the singular alone as its key, and every count gets the same Chinese form.
  for (const unsigned long count : {0UL, 1UL, 2UL, 6UL}) {
    const std::string* found = catalogue->FindPlural("Game of {1} disk", count);
    ASSERT_NE(found, nullptr) << count;
    EXPECT_EQ(*found, "{1} 个圆盘的游戏") << count;
  }
}

TEST(MessageCatalogue, ReadsEitherByteOrder) {
  for (const bool bigEndian : {false, true}) {
    const auto catalogue = MessageCatalogue::Read(Compiled(kChinese, bigEndian));
    ASSERT_TRUE(catalogue) << bigEndian;
    ASSERT_NE(catalogue->Find("New Game"), nullptr);
    EXPECT_EQ(*catalogue->Find("New Game"), "新的游戏");
  }
}

TEST(MessageCatalogue, PluralFormsByTheHeadersRule) {
  const Messages french = {
      {"", Header("Plural-Forms: nplurals=2; plural=(n > 1);\n")},
      {std::string("{1} disk\0{1} disks", 18), std::string("{1} disque\0{1} disques", 22)},
      // A form past what the rule can name, and a message with too few forms.
      {std::string("one\0many", 8), "un"},
  };
  const auto catalogue = MessageCatalogue::Read(Compiled(french));
  ASSERT_TRUE(catalogue);
  // With plural=(n > 1), 0 and 1 give form 0 and 2 and 100 give form 1. Zero is the telling case,
  // as English would use its plural there.
  const struct {
    unsigned long count;
    const char* form;
  } cases[] = {{0, "{1} disque"}, {1, "{1} disque"}, {2, "{1} disques"}, {100, "{1} disques"}};
  for (const auto& c : cases) {
    const std::string* found = catalogue->FindPlural("{1} disk", c.count);
    ASSERT_NE(found, nullptr) << c.count;
    EXPECT_EQ(*found, c.form) << c.count;
  }
  // This message has the single form "un". Count 1 selects form 0, which exists. Count 2 selects
  // form 1, which doesn't, and the answer is null rather than the nearest form.
  EXPECT_NE(catalogue->FindPlural("one", 1), nullptr);
  EXPECT_EQ(catalogue->FindPlural("one", 2), nullptr);
  // The singular's own lookup gives its first form.
  EXPECT_EQ(*catalogue->Find("{1} disk"), "{1} disque");

  // No header: English's rule, one form for 1 and one for the rest.
  const auto bare = MessageCatalogue::Read(Compiled({french[1]}));
  ASSERT_TRUE(bare);
  EXPECT_EQ(*bare->FindPlural("{1} disk", 1), "{1} disque");
  EXPECT_EQ(*bare->FindPlural("{1} disk", 3), "{1} disques");
}

TEST(MessageCatalogue, EveryMalformedCatalogueIsRefused) {
  const std::string good = Compiled(kChinese);
  // The cases below are small changes to these bytes, so their refusals mean something only if the
  // unchanged bytes are accepted.
  ASSERT_TRUE(MessageCatalogue::Read(good));
  // Returns a copy of the good catalogue with one word replaced. The word is little-endian because
  // the good catalogue is.
  const auto with = [&good](std::size_t at, std::uint32_t value) {
    std::string bytes = good;
    PutWord(bytes, at, value, false);
    return bytes;
  };
  // Where the last translation starts: the end of the file, less its closing NUL and its own
  // bytes.
  const std::size_t lastString = good.size() - 1 - std::string("{1} 个圆盘的游戏").size();
  // Several values are picked to overflow 32-bit sums. A count of 0x20000000 times 8 bytes an
  // entry is 2^32, which wraps to 0, and a table at 0xfffffff8 plus its 24 bytes wraps to 0x10. A
  // reader checking bounds in 32 bits would accept both.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"nothing", ""},
      {"a header cut short", good.substr(0, 27)},
      {"another magic", with(0, 0x12345678)},
      {"a later major revision", with(4, 0x00020000)},
      {"more messages than the tables hold", with(8, 1000)},
      {"a count whose tables wrap around", with(8, 0x20000000)},
      {"the originals' table past the end", with(12, static_cast<std::uint32_t>(good.size()))},
      {"the translations' table past the end", with(16, 0xfffffff8)},
      {"a string's length past the end", with(28 + 8, 0x7fffffff)},
      {"a string's offset past the end", with(28 + 4, static_cast<std::uint32_t>(good.size()))},
      {"an offset and length that wrap in 32 bits",
       [&] {
         // Changes the second original, whose length is at byte 36 and offset at byte 40.
         // 0xfffffff0 + 0x20 wraps to 0x10, which looks as if it lay inside the file.
         std::string bytes = with(28 + 8, 0x20);
         PutWord(bytes, 28 + 12, 0xfffffff0, false);
         return bytes;
       }()},
      {"a string without its NUL",
       [&] {
         std::string bytes = good;
         // The last byte of the file is the NUL of the last translation.
         bytes.back() = 'x';
         return bytes;
       }()},
      {"a string's length one short of its NUL",
       with(28 + 8 * 5, static_cast<std::uint32_t>(good.size() - 1 - lastString - 1))},
      {"another charset", Compiled({{"", Header("Plural-Forms: nplurals=1; plural=0;\n",
                                                "text/plain; charset=ISO-8859-1")}})},
      {"no plural forms", Compiled({{"", Header("Plural-Forms: nplurals=0; plural=0;\n")}})},
      {"no count of forms", Compiled({{"", Header("Plural-Forms: plural=0;\n")}})},
      {"a count that is no number",
       Compiled({{"", Header("Plural-Forms: nplurals=x; plural=0;\n")}})},
      {"no rule", Compiled({{"", Header("Plural-Forms: nplurals=2;\n")}})},
      {"a broken rule", Compiled({{"", Header("Plural-Forms: nplurals=2; plural=n !=;\n")}})},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(MessageCatalogue::Read(c.bytes)) << c.what;
  }
  // Every shorter file is refused, and no byte set to anything reads past the bytes.
  for (std::size_t size = 0; size < good.size(); ++size) {
    // Even one byte less is too short, because the last string's NUL is the last byte of the file.
    EXPECT_FALSE(MessageCatalogue::Read(good.substr(0, size))) << size;
  }
  for (std::size_t at = 0; at < good.size(); ++at) {
    for (const char value : {'\0', '\x7f', '\xff'}) {
      std::string bytes = good;
      bytes[at] = value;
      const auto catalogue = MessageCatalogue::Read(bytes);
      // A changed byte inside a text can leave a readable catalogue, so neither outcome is
      // expected here. The lookup makes the reader follow what it accepted, and its result doesn't
      // matter.
      if (catalogue) catalogue->FindPlural("Game of {1} disk", 2);
    }
  }
}

TEST(PluralRule, TheRulesOfGettextsLanguages) {
  // The last two digits decide the teens: 21 gives form 0 but 11 and 111 give 2, and 22 gives form
  // 1 but 12 gives 2.
  const char* const russian =
      "n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2";
  // Some rules tell groupings apart. For n = 5, n - 1 - 1 is 3 from the left but 5 from the right;
  // for n = 2, 12 / n / 2 is 3 from the left but 12 from the right.
  const struct {
    const char* rule;
    std::vector<std::pair<unsigned long, unsigned long>> forms;  // count, form
  } cases[] = {
      {"0", {{0, 0}, {1, 0}, {7, 0}}},
      {"n != 1", {{0, 1}, {1, 0}, {2, 1}}},
      {"(n > 1)", {{0, 0}, {1, 0}, {2, 1}}},
      {russian, {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 2}, {21, 0}, {22, 1}, {111, 2}}},
      // The conditional groups to the right.
      {"n==1 ? 0 : n==2 ? 1 : 2", {{1, 0}, {2, 1}, {3, 2}}},
      {"1 + 2 * n", {{3, 7}}},
      {"n - 1 - 1", {{5, 3}}},
      {"12 / n / 2", {{2, 3}}},
      {"!n", {{0, 1}, {4, 0}}},
      {"!(n <= 2) && n >= 1 || 0", {{2, 0}, {3, 1}}},
      // Dividing by zero gives a form rather than a crash; || stops before a side it needs not.
      {"n / 0 + n % 0", {{5, 0}}},
      {"n == 0 || 1 / n", {{0, 1}, {2, 0}}},
  };
  for (const auto& c : cases) {
    const auto rule = PluralRule::Parse(c.rule);
    ASSERT_TRUE(rule) << c.rule;
    for (const auto& [count, form] : c.forms) {
      // A rule is parsed without a count of forms, so its value comes back unclamped: 1 + 2 * n
      // gives 7 for 3.
      EXPECT_EQ(rule->FormFor(count), form) << c.rule << " for " << count;
    }
  }
}

TEST(PluralRule, RefusesWhatIsNoRule) {
  // This and the long chain below are well-formed expressions of 2001 characters each. They are
  // refused for their size, not their grammar.
  const std::string deep = std::string(1000, '(') + "n" + std::string(1000, ')');
  std::string long_chain = "n";
  for (int i = 0; i < 1000; ++i) long_chain += "+n";
  for (const std::string& rule :
       {std::string(""), std::string("n +"), std::string("(n"), std::string("n)"),
        std::string("n ? 1"), std::string("n | 1"), std::string("x"), std::string("n = 1"),
        std::string("n 1"), std::string("99999999999"), deep, long_chain}) {
    // Only the first 40 characters are printed, which keeps the two huge rules out of the failure
    // message.
    EXPECT_FALSE(PluralRule::Parse(rule)) << rule.substr(0, 40);
  }
}

// The names are compared in order, the most specific first. For Chinese, a script outranks the
// region: zh-Hans-HK gives zh_CN, while zh-Hant-HK tries zh_HK and then zh_TW. Other languages
// drop the script and fall back to the bare language, so sr-Latn-RS gives sr_RS, then sr. A tag
// without a usable language gives an empty list.
TEST(CatalogueNames, ForEachDisplayLanguage) {
  const struct {
    const char* language;
    std::vector<std::string> names;
  } cases[] = {
      {"zh-CN", {"zh_CN"}},
      {"zh-SG", {"zh_CN"}},
      {"zh-Hans", {"zh_CN"}},
      {"zh-Hans-HK", {"zh_CN"}},
      {"zh", {"zh_CN"}},
      {"ZH_cn", {"zh_CN"}},
      {"zh-TW", {"zh_TW"}},
      {"zh-Hant-HK", {"zh_HK", "zh_TW"}},
      {"zh-MO", {"zh_MO", "zh_TW"}},
      {"en-US", {"en_US", "en"}},
      {"fr-FR", {"fr_FR", "fr"}},
      {"sr-Latn-RS", {"sr_RS", "sr"}},
      {"es-419", {"es_419", "es"}},
      {"de", {"de"}},
      {"", {}},
      {"x", {}},
      {"12-CN", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CatalogueNamesFor(c.language), c.names) << c.language;
  }
}

}  // namespace

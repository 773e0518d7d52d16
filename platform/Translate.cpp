// The message catalogues through gettext, in the text domain named after the game.
#include "platform/Translate.h"

#include <libintl.h>

#include <clocale>
#include <string>

#include "platform/Utf8.h"

namespace platform {
namespace {

// Looks messages up by their English text in one gettext domain and returns them as UTF-16.
// StartTranslations has to bind the domain's folder and encoding first, since Tr and TrPlural
// decode what gettext returns as UTF-8. Fill uses no catalogue and works on whatever pattern it
// gets.
constexpr char kDomain[] = "zorvan";

}  // namespace

void StartTranslations(const std::string& localeFolder) {
  std::setlocale(LC_ALL, "");
  bindtextdomain(kDomain, localeFolder.c_str());
  // The game holds UTF-16 whatever the locale's own encoding.
  bind_textdomain_codeset(kDomain, "UTF-8");
}

std::u16string Tr(const char* english) { return FromUtf8(dgettext(kDomain, english)); }

std::u16string TrPlural(const char* one, const char* other, unsigned long count) {
  return FromUtf8(dngettext(kDomain, one, other, count));
}

std::u16string Fill(std::u16string_view pattern, std::initializer_list<long> numbers) {
  std::u16string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Only one digit from 1 to 9 between braces makes a slot, so {0} and {10} stay as text.
    const bool slot = pattern[i] == u'{' && i + 2 < pattern.size() && pattern[i + 2] == u'}' &&
                      pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9';
    const std::size_t index = slot ? static_cast<std::size_t>(pattern[i + 1] - u'1') : 0;
    // Without a matching number the slot stays literal: given two numbers, {3} has index 2.
    if (slot && index < numbers.size()) {
      for (const char c : std::to_string(*(numbers.begin() + index))) out.push_back(c);
      i += 2;
    } else {
      out.push_back(pattern[i]);
    }
  }
  return out;
}

}  // namespace platform

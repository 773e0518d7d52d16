// The message catalogues through gettext, in the text domain named after the game.
#include "platform/Translate.h"

#include <libintl.h>

#include <clocale>

#include "platform/Utf8.h"

namespace platform {
namespace {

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

}  // namespace platform

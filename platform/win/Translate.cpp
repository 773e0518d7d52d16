// The game's texts on Windows: English, the source language, until the catalogues are compiled
// into the program; gettext is no part of a Windows system.
#include "platform/Translate.h"

#include "platform/Utf8.h"

namespace platform {

// No catalogue to bind yet: every text stays English.
void StartTranslations(const std::string&) {}

std::u16string Tr(const char* english) { return FromUtf8(english); }

// English has one form for a count of one and another for every other count.
std::u16string TrPlural(const char* one, const char* other, unsigned long count) {
  return FromUtf8(count == 1 ? one : other);
}

}  // namespace platform

// The player's language for what the game says outside its scene: the window menu, the names and
// announcements for assistive technology, the terminal. English is the source language; the
// scene and the About box keep the game's own texts and never come here.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// Binds the game's catalogues to localeFolder and takes the player's locale from the
// environment. Call once, while the program has one thread; without it every text stays English.
void StartTranslations(const std::string& localeFolder);

// The catalogue's form of an English message, or the message itself when it has none.
std::u16string Tr(const char* english);
// The form for a count, for languages whose words change with it.
std::u16string TrPlural(const char* one, const char* other, unsigned long count);

// The pattern with {1}, {2}, ... replaced by the numbers in order; translators may reorder them.
std::u16string Fill(std::u16string_view pattern, std::initializer_list<long> numbers);

}  // namespace platform

// The game's texts on Windows, from the catalogues msgfmt compiled into the program's resources
// (RCDATA named by language): gettext is no part of a Windows system.
#include "platform/Translate.h"

#include <windows.h>

#include <cwchar>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MessageCatalogue.h"
#include "platform/Utf8.h"

namespace platform {
namespace {

// Set once at start, while the program has one thread, and only read after.
std::optional<MessageCatalogue> g_catalogue;

// The bytes of the catalogue resource of that name, or nothing; they live as long as the program.
std::optional<std::string_view> CatalogueResource(const std::string& name) {
  const std::wstring wide(name.begin(), name.end());
  HRSRC found = FindResourceW(nullptr, wide.c_str(), RT_RCDATA);
  if (found == nullptr) return std::nullopt;
  HGLOBAL loaded = LoadResource(nullptr, found);
  const void* bytes = loaded == nullptr ? nullptr : LockResource(loaded);
  if (bytes == nullptr) return std::nullopt;
  return std::string_view(static_cast<const char*>(bytes), SizeofResource(nullptr, found));
}

// The player's display languages, best first ("zh-CN"); the default one where the list fails.
std::vector<std::string> DisplayLanguages() {
  std::vector<std::string> languages;
  ULONG count = 0;
  ULONG size = 0;
  if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
    std::vector<wchar_t> list(size);
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, list.data(), &size)) {
      // A list of names, each ending in its NUL, the list in one more.
      for (const wchar_t* name = list.data(); name < list.data() + list.size() && *name != 0;
           name += std::wcslen(name) + 1) {
        const std::u16string_view text(reinterpret_cast<const char16_t*>(name), std::wcslen(name));
        languages.push_back(ToUtf8(text));
      }
    }
  }
  if (languages.empty()) {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID id = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (LCIDToLocaleName(id, name, LOCALE_NAME_MAX_LENGTH, 0) > 0) {
      languages.push_back(ToUtf8(reinterpret_cast<const char16_t*>(name)));
    }
  }
  return languages;
}

}  // namespace

// The folder is Linux's: here the catalogues travel inside the program.
void StartTranslations(const std::string&) {
  for (const std::string& language : DisplayLanguages()) {
    for (const std::string& name : CatalogueNamesFor(language)) {
      const auto bytes = CatalogueResource(name);
      if (!bytes) continue;
      g_catalogue = MessageCatalogue::Read(*bytes);
      if (g_catalogue) return;
    }
  }
}

std::u16string Tr(const char* english) {
  const std::string* found = g_catalogue ? g_catalogue->Find(english) : nullptr;
  return FromUtf8(found != nullptr ? *found : english);
}

// Without a catalogue, English: one form for a count of one, another for every other count.
std::u16string TrPlural(const char* one, const char* other, unsigned long count) {
  const std::string* found = g_catalogue ? g_catalogue->FindPlural(one, count) : nullptr;
  if (found != nullptr) return FromUtf8(*found);
  return FromUtf8(count == 1 ? one : other);
}

}  // namespace platform

// Decoding a file address: its scheme and host, its escapes, its slashes.
#include "platform/win/AddressPath.h"

#include <cctype>

#include "platform/Utf8.h"

namespace platform {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// The bytes the escapes stand for; false for a broken escape or an escaped U+0000, which no path
// can hold.
bool Unescape(std::string_view text, std::string* bytes) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      bytes->push_back(text[i]);
      continue;
    }
    const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
    const int low = high < 0 ? -1 : HexValue(text[i + 2]);
    if (low < 0 || (high == 0 && low == 0)) return false;
    bytes->push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return true;
}

}  // namespace

std::u16string LocalPathOfAddress(std::string_view address) {
  constexpr std::string_view kScheme = "file://";
  if (!StartsWithNoCase(address, kScheme)) return {};
  address.remove_prefix(kScheme.size());
  address = address.substr(0, address.find_first_of("#?"));
  const size_t pathStart = address.find('/');
  if (pathStart == std::string_view::npos) return {};
  const std::string_view host = address.substr(0, pathStart);
  std::string_view path = address.substr(pathStart);
  std::string bytes;
  if (!host.empty() && !(host.size() == 9 && StartsWithNoCase(host, "localhost"))) {
    bytes = "//" + std::string(host);
  } else if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[1])) &&
             (path[2] == ':' || path[2] == '|')) {
    // "/C:/..." is the drive's path without its leading slash.
    path.remove_prefix(1);
  }
  if (!Unescape(path, &bytes)) return {};
  std::u16string local = FromUtf8(bytes);
  for (char16_t& c : local) {
    if (c == u'/') c = u'\\';
  }
  if (local.size() >= 2 && local[1] == u'|') local[1] = u':';
  return local;
}

}  // namespace platform

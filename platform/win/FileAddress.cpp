// File addresses of Windows paths: file:///C:/... for a drive, file://server/... for a share,
// with exactly the bytes a path part may not carry as they are percent-encoded.
#include "platform/FileAddress.h"

#include <string_view>

namespace platform {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// What a path segment carries as it is: the unreserved characters, the sub-delimiters, ':' and
// '@', and the '/' between segments.
bool CarriedAsIs(unsigned char c) {
  if (IsLetter(static_cast<char>(c)) || (c >= '0' && c <= '9')) return true;
  for (const char allowed : std::string_view("-._~!$&'()*+,;=:@/")) {
    if (c == static_cast<unsigned char>(allowed)) return true;
  }
  return false;
}

std::string Encoded(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : path) {
    const auto c = static_cast<unsigned char>(IsSeparator(ch) ? '/' : ch);
    if (CarriedAsIs(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

}  // namespace

// "C:\dir" and "C:/dir" name a drive's folder; "\\server\share" a share. A path without either
// (relative, or rooted on whichever drive is current) has no address of its own.
std::string FileAddress(const std::string& absolutePath) {
  const std::string& p = absolutePath;
  if (p.size() >= 3 && IsLetter(p[0]) && p[1] == ':' && IsSeparator(p[2])) {
    return "file:///" + Encoded(p);
  }
  if (p.size() >= 3 && IsSeparator(p[0]) && IsSeparator(p[1]) && !IsSeparator(p[2])) {
    return "file:" + Encoded(p);
  }
  return {};
}

}  // namespace platform

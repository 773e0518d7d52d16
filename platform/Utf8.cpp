// UTF-16 to UTF-8 by hand, so that every layer converts the same way without a library.
#include "platform/Utf8.h"

namespace platform {
namespace {

// Converts between UTF-16 and UTF-8 one code point at a time. ToUtf8 joins surrogate pairs and
// leaves the byte count to Append; FromUtf8 gathers a sequence, checks it and splits codes from
// U+10000 up into pairs. Neither reports an error: input that fails a check yields this character
// and the loop carries on.
constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The lead byte's high bits tell the length and each later byte carries six bits: U+20AC becomes
// E2 82 AC.
void Append(std::string& out, char32_t code) {
  const auto byte = [&out](char32_t value) { out.push_back(static_cast<char>(value)); };
  if (code < 0x80) {
    byte(code);
  } else if (code < 0x800) {
    byte(0xC0 | (code >> 6));
    byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    byte(0xE0 | (code >> 12));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  } else {
    byte(0xF0 | (code >> 18));
    byte(0x80 | ((code >> 12) & 0x3F));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size() && text[i] != u'\0'; ++i) {
    const char16_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
      Append(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      Append(out, kReplacement);
    } else {
      Append(out, unit);
    }
  }
  return out;
}

std::u16string FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  const auto byteAt = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  while (i < text.size()) {
    const unsigned char lead = byteAt(i);
    // Zero marks a continuation byte (0x80 to 0xBF) standing where a lead should be.
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    char32_t code = length == 1   ? lead
                    : length == 2 ? lead & 0x1F
                    : length == 3 ? lead & 0x0F
                                  : lead & 0x07;
    // Checking the length first keeps byteAt inside the text when the last sequence is cut short.
    bool sound = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; sound && k < length; ++k) {
      sound = (byteAt(i + k) & 0xC0) == 0x80;
      code = (code << 6) | (byteAt(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and codes past U+10FFFF are not characters.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the two-byte minimum 0x80, and is refused.
    sound = sound && code >= kShortest[length] && code <= 0x10FFFF &&
            !(code >= 0xD800 && code <= 0xDFFF);
    if (!sound) {
      out.push_back(static_cast<char16_t>(kReplacement));
      // Skipping a single byte lets decoding resume at the next valid lead: E2 82 41 gives two
      // replacements, then A.
      ++i;
      continue;
    }
    if (code >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
    i += length;
  }
  return out;
}

}  // namespace platform

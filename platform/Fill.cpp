// Numbers into a translated pattern, the same on every system.
#include <string>

#include "platform/Translate.h"

namespace platform {

// Copies the pattern while replacing each {1} to {9} with the decimal number at that place in the
// list, so "{1}/{2}" with 3 and 12 gives "3/12".
std::u16string Fill(std::u16string_view pattern, std::initializer_list<long> numbers) {
  std::u16string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool slot = pattern[i] == u'{' && i + 2 < pattern.size() && pattern[i + 2] == u'}' &&
                      pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9';
    const std::size_t index = slot ? static_cast<std::size_t>(pattern[i + 1] - u'1') : 0;
    // A slot beyond the list stays in the text as written.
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

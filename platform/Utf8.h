// UTF-16 text, as the game holds it, in the UTF-8 that the text and window libraries take.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Every text goes through this one conversion. A lone surrogate becomes U+FFFD, so odd text
// still shows the rest; the text ends at the first U+0000, as a C string would.
std::string ToUtf8(std::u16string_view text);
// And back, for texts a library hands over; a malformed sequence becomes U+FFFD.
std::u16string FromUtf8(std::string_view text);

}  // namespace platform

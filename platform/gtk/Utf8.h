// UTF-16 text, as the game holds it, in the UTF-8 that GTK takes.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Invalid UTF-16 gives an empty string.
std::string ToUtf8(std::u16string_view text);

}  // namespace platform

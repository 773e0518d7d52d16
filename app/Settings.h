// Settings of this build that the game's texts and commands use.
#pragma once

// Follows "  Zorvan - v1.0" in the title strip.
constexpr char16_t kAuthorCredit[] = u"  ·  Zorvan 开发组";

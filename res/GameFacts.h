// The game's facts that the game, the artwork generator and the tests share, each written once.
#pragma once

#include <cstdint>

namespace facts {

// The main window's client area in logical pixels, and its title.
constexpr int32_t kClientWidth = 485;
constexpr int32_t kClientHeight = 299;
constexpr char kWindowTitle[] = "Zorvan";

}  // namespace facts

// The game's pictures, each drawn at the size of its file times scale, and the fixed colours
// they match.
#pragma once

#include "Canvas.h"

namespace art {

// Colours the game paints itself; the artwork is made to sit beside them.
constexpr Colour kTitleTan = Rgb(180, 140, 78);
constexpr Colour kSeparatorYellow = Rgb(255, 255, 36);
constexpr Colour kPegGold = Rgb(173, 143, 3);
// The game's disk colours: size 1 strong blue, growing paler with size.
constexpr Colour DiskColour(int size) {
  return Rgb((20 * (size - 1) + 30) % 256, (8 * (size - 1) + 128) % 256, 255);
}

// Where the auto-solve button stands on the bar, so its corners can show the bar behind it.
constexpr int kAutoSolveLeftOnBar = 30;
constexpr int kAutoSolveTopOnBar = 5;

Canvas ButtonFace(bool hover, int scale);  // 240 x 48, a rounded face, transparent around it
Canvas CloseButton(int scale);             // 20 x 20, opaque, on the title strip's tan
Canvas Bar(int scale);                     // 485 x 70
Canvas AutoSolveButton(int scale);         // 120 x 56, opaque, over the bar where it stands
Canvas GameBackground(int scale);          // 485 x 198
Canvas MenuBackground(int scale);          // 485 x 269
Canvas AppIcon(int size);                  // size x size, a rounded tile, transparent corners

}  // namespace art

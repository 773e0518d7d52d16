// The game's pictures, each drawn at the size of its file times scale, and the fixed colours
// they match.
#pragma once

#include "Canvas.h"
#include "res/GameFacts.h"

namespace art {

// Colours the game paints itself; the artwork is made to sit beside them.
constexpr Colour FromFacts(facts::Rgb8 c) { return Rgb(c.red, c.green, c.blue); }
constexpr Colour kTitleTan = FromFacts(facts::kTitleTan);
constexpr Colour kSeparatorYellow = FromFacts(facts::kSeparatorYellow);
constexpr Colour kPegGold = FromFacts(facts::kPegGold);
constexpr Colour DiskColour(int size) { return FromFacts(facts::DiskColour(size)); }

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

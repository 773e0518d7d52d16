// The colours the scene paints itself, per element: the game's own look, and the look it wears
// while the desktop asks for high contrast.
#pragma once

#include <optional>

#include "platform/Colour.h"

struct Look {
  Colour titleBack = 0;
  Colour titleText = 0;
  Colour separator = 0;
  Colour peg = 0;
  // A frame round every disk, so that neighbours of nearly one colour still part; none by
  // default. The disks' own colours are the same in both looks.
  std::optional<Colour> diskEdge;
  // When set, the bar, the board and the menus' room are this one colour instead of their
  // pictures.
  std::optional<Colour> ground;
  // When set, the close and auto-solve buttons are plain faces of this colour with their names in
  // plainButtonText, instead of their pictures.
  std::optional<Colour> plainButtonFace;
  Colour plainButtonText = 0;
  // The keyboard's ring: two lines, so one of them stands out on any face.
  Colour ringOuter = 0;
  Colour ringInner = 0;
};

// The game's own colours, or the high-contrast look's; the look lives as long as the program.
const Look& LookFor(bool highContrast);

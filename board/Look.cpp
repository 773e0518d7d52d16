// The two looks' colours.
#include "board/Look.h"

#include "board/Palette.h"
#include "res/GameFacts.h"

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);

Look DefaultLook() {
  Look look;
  look.titleBack = ToColour(facts::kTitleTan);
  look.titleText = ToColour(facts::kTitleText);
  look.separator = ToColour(facts::kSeparatorYellow);
  look.peg = ToColour(facts::kPegGold);
  look.ringOuter = kBlack;
  look.ringInner = kWhite;
  return look;
}

// Black grounds: the pale disks and the gold pegs stand at 5:1 or more on black, white text at
// 21:1; the text buttons keep their faces, light enough for their black text at 7:1. The ring
// turns round so that its black line lies on the light faces and its white one outside them.
Look HighContrastLook() {
  Look look = DefaultLook();
  look.titleBack = kBlack;
  look.titleText = kWhite;
  look.diskEdge = kBlack;
  look.ground = kBlack;
  look.plainButtonFace = kWhite;
  look.plainButtonText = kBlack;
  look.ringOuter = kWhite;
  look.ringInner = kBlack;
  return look;
}

}  // namespace

const Look& LookFor(bool highContrast) {
  static const Look kDefault = DefaultLook();
  static const Look kHighContrast = HighContrastLook();
  return highContrast ? kHighContrast : kDefault;
}

// The two looks' colours.
#include "board/Look.h"

#include "board/Palette.h"
#include "res/GameFacts.h"

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);

constexpr Look kDefaultLook{ToColour(facts::kTitleTan),
                            ToColour(facts::kTitleText),
                            ToColour(facts::kSeparatorYellow),
                            ToColour(facts::kPegGold),
                            std::nullopt,
                            std::nullopt,
                            std::nullopt};

// Black grounds: the pale disks and the gold pegs stand at 5:1 or more on black, white text at
// 21:1; the text buttons keep their faces, light enough for their black text at 7:1.
constexpr Look kHighContrastLook{
    kBlack, kWhite, ToColour(facts::kSeparatorYellow), ToColour(facts::kPegGold), kBlack, kBlack,
    kWhite, kBlack};

}  // namespace

const Look& LookFor(bool highContrast) { return highContrast ? kHighContrastLook : kDefaultLook; }

// What the game says of what came of a board operation, and of a peg, whichever input asked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/Outcome.h"
#include "board/ZorvanContainer.h"

// In the order said; empty where the outcome is worth no word, as the board, the tree or the
// screen show it.
std::vector<std::u16string> Commentary(const Outcome& outcome, const ZorvanContainer& board);
// A peg with the disks standing on it; the one in hand is not among them.
std::u16string PegName(const ZorvanContainer& board, int32_t peg);
// The disk in hand and the peg it came from; empty with an empty hand.
std::u16string HandName(const ZorvanContainer& board);

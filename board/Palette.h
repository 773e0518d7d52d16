// The shared palette in the drawing layer's colour type, for the board and the dialog.
#pragma once

#include "platform/Colour.h"
#include "res/GameFacts.h"

constexpr Colour ToColour(facts::Rgb8 c) { return Rgb(c.red, c.green, c.blue); }

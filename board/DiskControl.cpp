// Disk pieces and their colours.
#include "board/DiskControl.h"

#include "board/Palette.h"

Colour PieceColour(int32_t index) { return ToColour(facts::DiskColour(index + 1)); }

DiskControl::DiskControl() : ATControl(Rect{}) {}

// Dresses the built scene in a look: the game's own, or the high-contrast one the desktop asks for.
#pragma once

#include "board/Look.h"

class CZorvanDlg;

// Sets every colour, ground and button face the look decides on dlg's scene, which must be built;
// the caller repaints.
void DressScene(CZorvanDlg& dlg, const Look& look);

// Dresses the built scene in a look: the game's own, or the high-contrast one the desktop asks for.
#pragma once

#include "app/SceneParts.h"
#include "board/Look.h"

// Sets every colour, ground and button face the look decides on the scene, which must be built;
// the caller repaints.
void DressScene(SceneParts& scene, const Look& look);

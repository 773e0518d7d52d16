// GDI keeps no font machinery of the game's to start or let go: each Font owns its HFONTs and
// frees them itself, and the system's font table belongs to the system, not to the process.
#include "platform/FontCaches.h"

namespace platform {

void StartFontSetUp() {}

void ReleaseFontCaches() {}

}  // namespace platform

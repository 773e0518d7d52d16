// The modal About box, a dialog from the program's own template 100, and the small boxes the game
// shows in its likeness.
#pragma once

#include <windows.h>

#include "platform/WindowHost.h"

namespace platform {

// Template 100 filled from content over owner and centred on it; returns once it is closed by its
// button, Enter, Escape or its close box. The icon is the program's own (icon 128), shown when
// content names one: the PNG it names is the same picture, which the resource carries in every
// size. owner's timers keep ticking meanwhile.
void RunAboutBox(HWND owner, const AboutBoxContent& content);

}  // namespace platform

// GDK key events as the keys the game tells apart.
#pragma once

#include <gdk/gdk.h>

#include "platform/Keys.h"

namespace platform {

KeyPress TranslateKey(const GdkEventKey& event);

}  // namespace platform

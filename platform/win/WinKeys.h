// Windows' virtual-key codes mapped onto the keys the game tells apart.
#pragma once

#include <cstdint>

#include "platform/Keys.h"

namespace platform {

// vk is a key message's virtual-key code, modifiers the KeyModifiers held as it came.
KeyPress TranslateKey(uint32_t vk, int32_t modifiers);

// The KeyModifiers held as the message being handled came.
int32_t ModifiersOfMessage();

}  // namespace platform

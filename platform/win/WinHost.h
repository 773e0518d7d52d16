// The game's window host on Win32, as the rest of the program sees it: no Windows types.
#pragma once

#include <memory>
#include <string>

#include "platform/WindowHost.h"

namespace platform {

// Registers the window class of the application appId and makes the host; null when the system
// refuses, with the reason in *failure.
std::unique_ptr<WindowHost> CreateWinWindowHost(const char* appId, std::string* failure);

}  // namespace platform

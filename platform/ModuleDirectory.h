// The folder of the running executable, where the files that ship with the game stand.
#pragma once

#include <string>

namespace platform {

// Ends in '/'; empty when the executable's path cannot be read.
std::string GetModuleDirectory();

}  // namespace platform

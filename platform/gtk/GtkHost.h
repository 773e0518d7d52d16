// The game's window host on GTK, as the rest of the program sees it: no toolkit types.
#pragma once

#include <memory>
#include <string>

#include "platform/WindowHost.h"

namespace platform {

// Connects to the display as the application appId (the desktop file's id) and makes the window;
// null when no display can be opened, with the reason in *failure.
std::unique_ptr<WindowHost> CreateGtkWindowHost(int& argc, char**& argv, const char* appId,
                                                std::string* failure);

}  // namespace platform

// Whether the desktop has a screen reader running, as at-spi2-core's status says.
#pragma once

namespace platform {

// Asks the session bus; false without one or without the accessibility bus.
bool ScreenReaderEnabled();

}  // namespace platform

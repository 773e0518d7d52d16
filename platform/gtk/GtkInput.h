// The window's pointer and key signals, turned into the dialog's messages.
#pragma once

namespace platform {

class GtkWindowHost;

// Connects the handlers; host outlives its window, so it outlives them.
void ConnectInput(GtkWindowHost& host);

}  // namespace platform

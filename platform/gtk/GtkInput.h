// The window's pointer and key signals, turned into the dialog's messages.
#pragma once

#include <gtk/gtk.h>

#include "platform/WindowCore.h"

namespace platform {

// Who takes the translated input: whoever runs the core and carries out what it asks.
class InputSink {
 public:
  // Whether a run lasts, and its core while it does.
  virtual bool Running() const = 0;
  virtual WindowCore& Core() const = 0;
  // Does what the core asked after handling trigger.
  virtual void Carry(HostRequest request, const GdkEvent* trigger) = 0;

 protected:
  ~InputSink() = default;
};

// Connects the handlers of window and its drawing area to sink, which outlives both widgets.
void ConnectInput(GtkWidget* window, GtkWidget* area, InputSink& sink);

}  // namespace platform

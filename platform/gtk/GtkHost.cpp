// Starting GTK and making the window host.
#include "platform/gtk/GtkHost.h"

#include "platform/gtk/GtkWindowHost.h"

namespace platform {

std::unique_ptr<WindowHost> CreateGtkWindowHost(int& argc, char**& argv, std::string* failure) {
  if (!gtk_init_check(&argc, &argv)) {
    const char* name = gdk_get_display_arg_name();
    if (name == nullptr) name = g_getenv("DISPLAY");
    *failure = std::string("cannot open display ") +
               (name != nullptr && *name != '\0' ? name : "(DISPLAY is not set)");
    return nullptr;
  }
  return std::make_unique<GtkWindowHost>();
}

}  // namespace platform

// Starting GTK and making the window host.
#include "platform/gtk/GtkHost.h"

#include <malloc.h>

#include "platform/Translate.h"
#include "platform/Utf8.h"
#include "platform/gtk/GtkWindowHost.h"

namespace platform {

std::unique_ptr<WindowHost> CreateGtkWindowHost(int& argc, char**& argv, const char* appId,
                                                std::string* failure) {
  // Before GTK starts, which otherwise names the program after argv[0]: the program name becomes
  // the Wayland application id and the instance of the X11 class.
  g_set_prgname(appId);
  // Pango's and GLib's worker threads would each get a malloc arena of their own, whose pages
  // stay with the process; the game draws on one thread and needs one arena.
  mallopt(M_ARENA_MAX, 1);
  if (!gtk_init_check(&argc, &argv)) {
    const char* name = gdk_get_display_arg_name();
    if (name == nullptr) name = g_getenv("DISPLAY");
    const bool named = name != nullptr && *name != '\0';
    *failure = ToUtf8(Tr("cannot open display")) + ' ' +
               (named ? std::string(name) : ToUtf8(Tr("(DISPLAY is not set)")));
    return nullptr;
  }
  // After GTK starts, which sets the class to the program name with a capital.
  gdk_set_program_class(appId);
  return std::make_unique<GtkWindowHost>();
}

}  // namespace platform

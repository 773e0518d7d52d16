// Prints the desktop's double-click limits as GTK reads them on the display the environment
// names, as "milliseconds pixels": the shell tests keep two clicks at one spot two clicks by them.
#include <gtk/gtk.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "print_double_click: cannot open display\n");
    return 1;
  }
  gint timeMs = 0;
  gint distance = 0;
  g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &timeMs,
               "gtk-double-click-distance", &distance, nullptr);
  std::printf("%d %d\n", timeMs, distance);
  return 0;
}

// The floor for start-up and playback figures: the least a GTK 3 program needs to show the
// game's undecorated 488 x 302 window with one line of Pango text and end on Escape.
// "--redraw-every MS" repaints the whole window on that period, as playback does at most.
// "--menu" makes a popup menu with the game's system menu entries at start and pops it up at the
// window's corner on Alt+Space: the floor for the first opening of a menu.
#include <gtk/gtk.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "app/Resources.h"

namespace {

gboolean Draw(GtkWidget*, cairo_t* cr, gpointer) {
  cairo_set_source_rgb(cr, 180 / 255.0, 140 / 255.0, 78 / 255.0);
  cairo_paint(cr);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("AR PL UMing CN Bold 12");
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, "  Zorvan - v1.0", -1);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, 1, 6);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
  return TRUE;
}

GtkWidget* menu = nullptr;

void MakeMenu(GtkWidget* attachTo) {
  menu = gtk_menu_new();
  gtk_menu_attach_to_widget(GTK_MENU(menu), attachTo, nullptr);
  GtkWidget* close = gtk_menu_item_new_with_mnemonic("_Close");
  gtk_accel_label_set_accel(GTK_ACCEL_LABEL(gtk_bin_get_child(GTK_BIN(close))), GDK_KEY_F4,
                            GDK_MOD1_MASK);
  // The game's own About entry: its Han characters bring a fallback font into the menu's first
  // layout, as they do in the game's.
  gchar* about = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(IDS_ABOUTBOX), -1, nullptr,
                                 nullptr, nullptr);
  for (gchar* c = about; *c != '\0'; ++c) {
    if (*c == '&') *c = '_';
  }
  for (GtkWidget* item : {gtk_menu_item_new_with_mnemonic("_Minimize"), close,
                          gtk_separator_menu_item_new(), gtk_menu_item_new_with_mnemonic(about)}) {
    gtk_widget_show(item);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
  }
  g_free(about);
}

gboolean KeyPress(GtkWidget* window, GdkEventKey* event, gpointer) {
  if (event->keyval == GDK_KEY_Escape) gtk_main_quit();
  if (menu != nullptr && event->keyval == GDK_KEY_space && (event->state & GDK_MOD1_MASK) != 0) {
    gtk_menu_popup_at_widget(GTK_MENU(menu), window, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST,
                             reinterpret_cast<GdkEvent*>(event));
    return TRUE;
  }
  return FALSE;
}

gboolean Redraw(gpointer widget) {
  gtk_widget_queue_draw(static_cast<GtkWidget*>(widget));
  return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv)) return 1;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Minimal");
  gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
  GtkWidget* area = gtk_drawing_area_new();
  gtk_widget_set_size_request(area, 488, 302);
  gtk_container_add(GTK_CONTAINER(window), area);
  g_signal_connect(area, "draw", G_CALLBACK(Draw), nullptr);
  g_signal_connect(window, "key-press-event", G_CALLBACK(KeyPress), nullptr);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  if (argc == 3 && std::strcmp(argv[1], "--redraw-every") == 0) {
    g_timeout_add(static_cast<guint>(std::atoi(argv[2])), Redraw, area);
  }
  if (argc == 2 && std::strcmp(argv[1], "--menu") == 0) MakeMenu(window);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}

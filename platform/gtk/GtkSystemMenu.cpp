// System menu entries, their labels and popping the menu up.
#include "platform/gtk/GtkSystemMenu.h"

#include "platform/Translate.h"
#include "platform/Utf8.h"
#include "platform/WindowHost.h"

// Last: Xlib's macros (None, Status) would rename the game's own names.
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

namespace platform {
namespace {

// Builds a popup menu whose entries all report through one callback. Append stores an entry's id
// on its menu item under this key and connects the item to OnActivate, which reads the id back and
// passes it to onCommand_. The built-in entries already carry GTK mnemonics, while text given to
// AppendItem goes through MnemonicLabel first. Signals hold a plain pointer to the object, so the
// items must not be activated after it is gone.
constexpr char kCommandKey[] = "zorvan-command";

// Only an X11 window manager that takes _NET_WM_MOVERESIZE can be asked for a keyboard move; no
// Wayland compositor lets a program start one.
bool WindowManagerMovesByKeys(GtkWidget* window) {
#ifdef GDK_WINDOWING_X11
  GdkScreen* screen = gtk_widget_get_screen(window);
  return GDK_IS_X11_SCREEN(screen) &&
         gdk_x11_screen_supports_net_wm_hint(screen,
                                             gdk_atom_intern_static_string("_NET_WM_MOVERESIZE"));
#else
  (void)window;
  return false;
#endif
}

}  // namespace

// Going byte by byte is enough, since '_' and '&' never occur inside a multi-byte UTF-8 sequence.
// "A_b && &Quit" becomes "A__b & _Quit"; a single '&' at the very end has nothing to mark and
// stays as it is.
std::string MnemonicLabel(std::u16string_view text) {
  const std::string utf8 = ToUtf8(text);
  std::string label;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '_') {
      label += "__";
    } else if (utf8[i] == '&' && i + 1 < utf8.size()) {
      // "&&" is a literal ampersand; '&' before anything else marks the mnemonic.
      label += utf8[i + 1] == '&' ? '&' : '_';
      if (utf8[i + 1] == '&') ++i;
    } else {
      label += utf8[i];
    }
  }
  return label;
}

GtkSystemMenu::GtkSystemMenu(GtkWidget* attachTo, std::function<void(int id)> onCommand)
    : menu_(gtk_menu_new()), attachTo_(attachTo), onCommand_(std::move(onCommand)) {
  g_object_ref_sink(menu_);
  gtk_menu_attach_to_widget(GTK_MENU(menu_), attachTo_, nullptr);
  if (WindowManagerMovesByKeys(attachTo_)) {
    // Translators: the window menu's entries; '_' goes before the key that picks one.
    GtkWidget* move = gtk_menu_item_new_with_mnemonic(ToUtf8(Tr("_Move")).c_str());
    g_signal_connect(move, "activate", G_CALLBACK(&GtkSystemMenu::OnMove), this);
    gtk_widget_show(move);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu_), move);
  }
  Append(gtk_menu_item_new_with_mnemonic(ToUtf8(Tr("Mi_nimize")).c_str()), kSysCommandMinimize);
  GtkWidget* close =
      Append(gtk_menu_item_new_with_mnemonic(ToUtf8(Tr("_Close")).c_str()), kSysCommandClose);
  gtk_accel_label_set_accel(GTK_ACCEL_LABEL(gtk_bin_get_child(GTK_BIN(close))), GDK_KEY_F4,
                            GDK_MOD1_MASK);
}

GtkSystemMenu::~GtkSystemMenu() {
  // Our own reference keeps menu_ valid through the destroy, so it goes last.
  gtk_widget_destroy(menu_);
  g_object_unref(menu_);
}

void GtkSystemMenu::AppendSeparator() {
  GtkWidget* separator = gtk_separator_menu_item_new();
  gtk_widget_show(separator);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu_), separator);
}

void GtkSystemMenu::AppendItem(int id, std::u16string_view text) {
  Append(gtk_menu_item_new_with_mnemonic(MnemonicLabel(text).c_str()), id);
}

GtkWidget* GtkSystemMenu::Append(GtkWidget* item, int id) {
  g_object_set_data(G_OBJECT(item), kCommandKey, GINT_TO_POINTER(id));
  g_signal_connect(item, "activate", G_CALLBACK(&GtkSystemMenu::OnActivate), this);
  gtk_widget_show(item);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu_), item);
  return item;
}

void GtkSystemMenu::OnActivate(GtkMenuItem* item, gpointer self) {
  const int id = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), kCommandKey));
  static_cast<GtkSystemMenu*>(self)->onCommand_(id);
}

void GtkSystemMenu::OnMove(GtkMenuItem*, gpointer self) {
  GtkWidget* window = static_cast<GtkSystemMenu*>(self)->attachTo_;
  GdkWindow* gdkWindow = gtk_widget_get_window(window);
  if (gdkWindow == nullptr) return;
  gint x = 0;
  gint y = 0;
  gdk_window_get_root_coords(gdkWindow, 0, 0, &x, &y);
  // Button 0 asks for the keyboard move; the menu has let the keyboard go by now.
  gdk_window_begin_move_drag(gdkWindow, 0, x, y, gtk_get_current_event_time());
}

void GtkSystemMenu::PopupAtPointer(const GdkEvent* trigger) {
  gtk_menu_popup_at_pointer(GTK_MENU(menu_), trigger);
}

void GtkSystemMenu::PopupAtCorner(const GdkEvent* trigger) {
  gtk_menu_popup_at_widget(GTK_MENU(menu_), attachTo_, GDK_GRAVITY_NORTH_WEST,
                           GDK_GRAVITY_NORTH_WEST, trigger);
}

}  // namespace platform

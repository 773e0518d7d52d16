// Builds the About box: icon on the left, the lines beside it, one default button below.
#include "platform/gtk/GtkAboutBox.h"

#include <string>

#include "platform/Utf8.h"
#include "platform/gtk/GtkPngFile.h"

namespace platform {
namespace {

// Spacing in pixels, after the proportions of a classic small message box.
constexpr int kMargin = 20;
constexpr int kIconGap = 14;
constexpr int kLineGap = 6;
constexpr int kButtonWidth = 75;
// The theme already keeps the button a few pixels off the edges; this brings it in line with the
// icon's margin.
constexpr int kButtonInset = 14;

GtkWidget* Icon(const std::string& path) {
  GdkPixbuf* pixbuf = ReadPngFile(path);
  if (pixbuf == nullptr) return nullptr;
  GtkWidget* image = gtk_image_new_from_pixbuf(pixbuf);
  g_object_unref(pixbuf);
  return image;
}

GtkWidget* Body(const AboutBoxContent& content) {
  GtkWidget* grid = gtk_grid_new();
  gtk_grid_set_column_spacing(GTK_GRID(grid), kIconGap);
  g_object_set(grid, "margin", kMargin, "margin-bottom", kLineGap, nullptr);
  if (GtkWidget* icon = Icon(content.iconPath)) {
    gtk_widget_set_valign(icon, GTK_ALIGN_START);
    gtk_grid_attach(GTK_GRID(grid), icon, 0, 0, 1, 1);
  }
  // A box keeps its lines in reading order for a screen reader too, which a grid's children,
  // latest first, would not.
  GtkWidget* lines = gtk_box_new(GTK_ORIENTATION_VERTICAL, kLineGap);
  for (const std::u16string& line : content.lines) {
    // Plain text: nothing in a line is markup or a mnemonic.
    GtkWidget* label = gtk_label_new(ToUtf8(line).c_str());
    gtk_label_set_xalign(GTK_LABEL(label), 0.0F);
    gtk_box_pack_start(GTK_BOX(lines), label, FALSE, FALSE, 0);
  }
  gtk_grid_attach(GTK_GRID(grid), lines, 1, 0, 1, 1);
  return grid;
}

// A window manager frames the box where GTK centred the box alone, so the frame hangs low by its
// title bar; once framed, the frame itself is centred on the parent's. False while the box's frame
// is not known yet: GDK's fallback is smaller than the box.
bool CentreFrameOnParent(GtkWidget* widget) {
  GtkWindow* parent = gtk_window_get_transient_for(GTK_WINDOW(widget));
  GdkWindow* box = gtk_widget_get_window(widget);
  GdkWindow* under = parent == nullptr ? nullptr : gtk_widget_get_window(GTK_WIDGET(parent));
  if (box == nullptr || under == nullptr) return true;
  GdkRectangle boxFrame;
  GdkRectangle parentFrame;
  gdk_window_get_frame_extents(box, &boxFrame);
  gdk_window_get_frame_extents(under, &parentFrame);
  if (boxFrame.width < gdk_window_get_width(box) || boxFrame.height < gdk_window_get_height(box)) {
    return false;
  }
  // With the default gravity a move places the frame's top-left corner.
  gtk_window_move(GTK_WINDOW(widget), parentFrame.x + (parentFrame.width - boxFrame.width) / 2,
                  parentFrame.y + (parentFrame.height - boxFrame.height) / 2);
  return true;
}

gboolean CentreOnceFramed(GtkWidget* widget, GdkEvent*, gpointer) {
  if (CentreFrameOnParent(widget)) {
    g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(CentreOnceFramed),
                                         nullptr);
  }
  return FALSE;
}

// Some window managers map the box before they tell its frame: then the first configure that
// knows the frame centres it.
gboolean CentreWhenMapped(GtkWidget* widget, GdkEvent*, gpointer) {
  if (!CentreFrameOnParent(widget)) {
    g_signal_connect(widget, "configure-event", G_CALLBACK(CentreOnceFramed), nullptr);
  }
  return FALSE;
}

}  // namespace

void RunAboutBox(GtkWindow* parent, const AboutBoxContent& content) {
  GtkWidget* dialog = gtk_dialog_new();
  GtkWindow* window = GTK_WINDOW(dialog);
  gtk_window_set_title(window, ToUtf8(content.title).c_str());
  gtk_window_set_transient_for(window, parent);
  gtk_window_set_modal(window, TRUE);
  gtk_window_set_resizable(window, FALSE);
  gtk_window_set_skip_taskbar_hint(window, TRUE);
  gtk_window_set_position(window, GTK_WIN_POS_CENTER_ON_PARENT);

  GtkWidget* body = Body(content);
  gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), body);

  GtkWidget* button = gtk_button_new_with_label(ToUtf8(content.button).c_str());
  gtk_widget_set_size_request(button, kButtonWidth, -1);
  g_object_set(button, "margin-end", kButtonInset, "margin-bottom", kButtonInset, nullptr);
  gtk_widget_set_can_default(button, TRUE);
  gtk_dialog_add_action_widget(GTK_DIALOG(dialog), button, GTK_RESPONSE_OK);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);

  g_signal_connect(dialog, "map-event", G_CALLBACK(CentreWhenMapped), nullptr);
  gtk_widget_show_all(dialog);
  gtk_widget_grab_focus(button);
  // Enter and the button answer OK, Escape and the window's close answer a delete: both end
  // the run, and nothing depends on which.
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

}  // namespace platform

// The window itself: creation, the modal run, painting, shape, icon and the host's services.
#include "platform/gtk/GtkWindowHost.h"

#include <algorithm>

#include "platform/draw/DrawingContextImpl.h"
#include "platform/gtk/GtkAboutBox.h"
#include "platform/gtk/GtkOwnDecoration.h"
#include "platform/gtk/GtkPngFile.h"
#include "platform/gtk/GtkSceneArea.h"
#include "platform/gtk/GtkScreenReader.h"
#include "platform/gtk/GtkWindowShape.h"

namespace platform {
namespace {

// The desktop's double-click limits, read as each run opens.
DoubleClickSettings DesktopDoubleClick(GtkWidget* widget) {
  gint timeMs = 0;
  gint distance = 0;
  g_object_get(gtk_widget_get_settings(widget), "gtk-double-click-time", &timeMs,
               "gtk-double-click-distance", &distance, nullptr);
  // A negative time would wrap in the unsigned cast, -1 becoming 4294967295 ms, so it counts as 0.
  // The distance stays signed and goes through as read.
  return DoubleClickSettings{static_cast<uint32_t>(std::max(timeMs, 0)), distance};
}

}  // namespace

// The menu and the contrast watcher take window_, so window_ has to stay declared ahead of them.
// The tick callback uses core_ unchecked, which holds because RunModal kills the timers before it
// resets core_.
GtkWindowHost::GtkWindowHost()
    : window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)),
      area_(NewSceneArea()),
      menu_(window_, [this](int id) { SysCommand(id); }),
      timers_([this](int id) { core_->Tick(id); }),
      highContrast_(window_, [this](bool on) {
        // A theme change between runs finds no core and is dropped here; RunModal hands over the
        // current state when the next run opens.
        if (core_) core_->HighContrast(on);
      }) {
  GtkWindow* window = GTK_WINDOW(window_);
  gtk_window_set_decorated(window, FALSE);
  // The window then takes its size from its child's request, which RunModal sets from the layout.
  gtk_window_set_resizable(window, FALSE);
  gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  // Has to come before anything that realises the window, since a widget's visual can't change
  // after that.
  PrepareSeeThrough(window_);
  DrawOwnDecoration(window_);
  gtk_container_add(GTK_CONTAINER(window_), area_);
  g_signal_connect(area_, "draw", G_CALLBACK(&GtkWindowHost::OnDraw), this);
  g_signal_connect(window_, "size-allocate", G_CALLBACK(&GtkWindowHost::OnSizeAllocate), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(&GtkWindowHost::OnDelete), this);
  // Swapped, so the handler gets the host as its first argument and ignores the rest.
  g_signal_connect_swapped(gtk_widget_get_screen(window_), "composited-changed",
                           G_CALLBACK(&GtkWindowHost::OnLookChanged), this);
  g_signal_connect_swapped(window_, "notify::scale-factor",
                           G_CALLBACK(&GtkWindowHost::OnLookChanged), this);
  ConnectInput(window_, area_, *this);
}

GtkWindowHost::~GtkWindowHost() {
  // The screen outlives the window and would go on calling a dead host. Done first, as the screen
  // is looked up through window_.
  g_signal_handlers_disconnect_by_data(gtk_widget_get_screen(window_), this);
  gtk_widget_destroy(window_);
}

int GtkWindowHost::RunModal(WindowClient& client) {
  WindowLayout layout = client.Layout();
  // Title and size are read before the layout is moved into the core.
  gtk_window_set_title(GTK_WINDOW(window_), layout.title.c_str());
  gtk_widget_set_size_request(area_, layout.WindowWidth(), layout.WindowHeight());
  core_ = std::make_unique<WindowCore>(client, std::move(layout), DesktopDoubleClick(window_));
  // Cleared before Open, because EndRun may be called before there is a loop to quit. ended_ then
  // records it, and the window is neither shown nor waited on.
  ended_ = false;
  core_->Open();
  core_->HighContrast(highContrast_.On());
  SetSceneClient(area_, &client);
  if (!ended_) {
    gtk_widget_show_all(window_);
    loop_ = g_main_loop_new(nullptr, FALSE);
    g_main_loop_run(loop_);
    g_main_loop_unref(loop_);
    loop_ = nullptr;
  }
  // Nothing may reach the client after its run.
  timers_.KillAll();
  gtk_widget_hide(window_);
  SetSceneClient(area_, nullptr);
  // From here Running() is false, the rectangles are empty and Invalidate does nothing until the
  // next run.
  core_.reset();
  return result_;
}

// Quitting only marks the loop: RunModal goes on after the current handler has returned, so core_
// is still there while that handler finishes. A second call before then replaces the result.
void GtkWindowHost::EndRun(int result) {
  result_ = result;
  ended_ = true;
  if (loop_ != nullptr) g_main_loop_quit(loop_);
}

Rect GtkWindowHost::ClientRect() const { return core_ ? core_->ClientRect() : Rect{}; }

Rect GtkWindowHost::WindowRect() const { return core_ ? core_->WindowRect() : Rect{}; }

Point GtkWindowHost::ScreenToClient(Point screen) const {
  return core_ ? core_->ScreenToClient(screen) : screen;
}

void GtkWindowHost::SetWindowShape(const WindowShape& shape) {
  // Kept because each paint clears what lies outside it and OnLookChanged applies it again.
  shape_ = shape;
  ApplyShape(window_, shape);
}

void GtkWindowHost::SetIcons(const std::vector<std::string>& pngPaths) {
  GList* icons = nullptr;
  for (const std::string& path : pngPaths) {
    // A missing or broken file leaves that size out.
    GdkPixbuf* icon = ReadPngFile(path);
    if (icon != nullptr) icons = g_list_append(icons, icon);
  }
  // With no readable file the window keeps the icons it had.
  if (icons == nullptr) return;
  gtk_window_set_icon_list(GTK_WINDOW(window_), icons);
  // The window holds its own references, so the list goes together with ours.
  g_list_free_full(icons, g_object_unref);
}

void GtkWindowHost::Invalidate() { Invalidate(ClientRect()); }

void GtkWindowHost::Invalidate(const Rect& rect) {
  if (!core_) return;
  // rect is in client coordinates, while the area starts at the window's corner, so the frame is
  // added after clipping. With a frame of 4 left and 30 top, client point (10, 20) is queued at
  // (14, 50).
  const Rect visible = IntersectRect(rect, ClientRect());
  if (visible.IsEmpty()) return;
  const Insets& frame = core_->Layout().frame;
  gtk_widget_queue_draw_area(area_, visible.left + frame.left, visible.top + frame.top,
                             visible.Width(), visible.Height());
}

bool GtkWindowHost::OpenAddress(const std::string& uri) {
  // No shell: the desktop's handler for the address gets it as it is.
  return g_app_info_launch_default_for_uri(uri.c_str(), nullptr, nullptr) != FALSE;
}

void GtkWindowHost::ShowAboutBox(const AboutBoxContent& content) {
  RunAboutBox(GTK_WINDOW(window_), content);
}

void GtkWindowHost::AccessibleTreeChanged() { SceneChanged(area_); }

void GtkWindowHost::Announce(std::u16string_view text) { AnnounceInScene(area_, text); }

bool GtkWindowHost::ScreenReaderRunning() const { return ScreenReaderEnabled(); }

void GtkWindowHost::Carry(HostRequest request, const GdkEvent* trigger) {
  switch (request) {
    case HostRequest::BeginMove: {
      // The window manager takes the drag over from this press, so BeginMove needs trigger to be a
      // button event.
      const GdkEventButton& press = trigger->button;
      gtk_window_begin_move_drag(GTK_WINDOW(window_), static_cast<gint>(press.button),
                                 static_cast<gint>(press.x_root), static_cast<gint>(press.y_root),
                                 press.time);
      break;
    }
    case HostRequest::SystemMenuAtPointer:
      menu_.PopupAtPointer(trigger);
      break;
    case HostRequest::SystemMenuAtCorner:
      menu_.PopupAtCorner(trigger);
      break;
    case HostRequest::Minimize:
      gtk_window_iconify(GTK_WINDOW(window_));
      break;
    case HostRequest::None:
      break;
  }
}

void GtkWindowHost::SysCommand(int id) {
  // A menu choice brings no event along, so a request carried from here must not be one that reads
  // trigger.
  if (core_) Carry(core_->SysCommand(id), nullptr);
}

gboolean GtkWindowHost::OnDraw(GtkWidget*, cairo_t* cr, gpointer self) {
  static_cast<GtkWindowHost*>(self)->Paint(cr);
  // TRUE stops the signal, so GTK's own draw handler doesn't run after ours.
  return TRUE;
}

void GtkWindowHost::Paint(cairo_t* cr) {
  GdkRectangle clip;
  // GDK returns false for an empty clip, when there is nothing to paint.
  if (!core_ || !gdk_cairo_get_clip_rectangle(cr, &clip)) return;
  // GTK's own surface, drawn on directly: the frame and the dialog's one copy of its back buffer.
  const Rect outer = core_->WindowRect();
  {
    // The inner scope ends this context before cr is used directly again below.
    DrawingContext window(
        std::make_unique<DrawingContextImpl>(cr, outer.Width(), outer.Height(), 0, 0));
    // The clip's width and height become right and bottom edges: x 10 with width 30 gives 10 to
    // 40.
    core_->Paint(window, Rect{clip.x, clip.y, clip.x + clip.width, clip.y + clip.height});
  }
  // Last, or the core's painting would cover the cleared corners.
  if (shape_) ClearOutsideShape(cr, *shape_);
}

void GtkWindowHost::OnLookChanged(gpointer self) {
  auto* host = static_cast<GtkWindowHost*>(self);
  // Compositing decides how the shape is cut, so the stored one is applied afresh.
  if (host->shape_) ApplyShape(host->window_, *host->shape_);
  // A new scale needs new buffers: the dialog makes them on the full repaint.
  gtk_widget_queue_draw(host->area_);
}

void GtkWindowHost::OnSizeAllocate(GtkWidget*, GdkRectangle*, gpointer self) {
  auto* host = static_cast<GtkWindowHost*>(self);
  if (host->core_) host->core_->Resized();
}

gboolean GtkWindowHost::OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
  auto* host = static_cast<GtkWindowHost*>(self);
  if (host->core_) host->core_->Close();
  // TRUE keeps GTK from destroying the window, which the host still owns; the run itself ends only
  // through EndRun.
  return TRUE;
}

}  // namespace platform

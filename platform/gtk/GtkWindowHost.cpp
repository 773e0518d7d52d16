// The window itself: creation, the modal run, painting, shape, icon and the host's services.
#include "platform/gtk/GtkWindowHost.h"

#include "platform/draw/DrawingContextImpl.h"
#include "platform/gtk/GtkAboutBox.h"
#include "platform/gtk/GtkInput.h"
#include "platform/gtk/GtkSceneArea.h"
#include "platform/gtk/RoundRectRegion.h"

namespace platform {
namespace {

constexpr int32_t kWindowWidth = kClientWidth + kFrameLeft + kFrameRight;
constexpr int32_t kWindowHeight = kClientHeight + kFrameTop + kFrameBottom;

Rect ClientInWindow() {
  return Rect{kFrameLeft, kFrameTop, kFrameLeft + kClientWidth, kFrameTop + kClientHeight};
}

}  // namespace

GtkWindowHost::GtkWindowHost()
    : window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)),
      area_(NewSceneArea()),
      menu_(window_, [this](int id) { SysCommand(id); }),
      timers_([this](int id) { client_->OnTimer(id); }),
      frame_(std::make_unique<DrawingContext>(kWindowWidth, kWindowHeight)),
      clientLayer_(std::make_unique<DrawingContext>(kClientWidth, kClientHeight)) {
  GtkWindow* window = GTK_WINDOW(window_);
  gtk_window_set_title(window, "Zorvan");
  gtk_window_set_decorated(window, FALSE);
  gtk_window_set_resizable(window, FALSE);
  gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  gtk_widget_set_size_request(area_, kWindowWidth, kWindowHeight);
  gtk_container_add(GTK_CONTAINER(window_), area_);
  g_signal_connect(area_, "draw", G_CALLBACK(&GtkWindowHost::OnDraw), this);
  g_signal_connect(window_, "size-allocate", G_CALLBACK(&GtkWindowHost::OnSizeAllocate), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(&GtkWindowHost::OnDelete), this);
  ConnectInput(*this);
}

GtkWindowHost::~GtkWindowHost() { gtk_widget_destroy(window_); }

int GtkWindowHost::RunModal(WindowClient& client) {
  client_ = &client;
  ended_ = false;
  client.OnInitDialog();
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
  captured_ = false;
  SetSceneClient(area_, nullptr);
  client_ = nullptr;
  return result_;
}

void GtkWindowHost::EndRun(int result) {
  result_ = result;
  ended_ = true;
  if (loop_ != nullptr) g_main_loop_quit(loop_);
}

Rect GtkWindowHost::ClientRect() const { return Rect{0, 0, kClientWidth, kClientHeight}; }

Rect GtkWindowHost::WindowRect() const { return Rect{0, 0, kWindowWidth, kWindowHeight}; }

Point GtkWindowHost::ScreenToClient(Point screen) const {
  gint x = 0;
  gint y = 0;
  GdkWindow* gdkWindow = gtk_widget_get_window(window_);
  if (gdkWindow != nullptr) {
    gdk_window_get_origin(gdkWindow, &x, &y);
  } else {
    gtk_window_get_position(GTK_WINDOW(window_), &x, &y);
  }
  return Point{screen.x - x - kFrameLeft, screen.y - y - kFrameTop};
}

void GtkWindowHost::SetWindowShape(const WindowShape& shape) {
  cairo_region_t* region = cairo_region_create();
  for (const Rect& band : RoundRectRegion(shape)) {
    const cairo_rectangle_int_t rect{band.left, band.top, band.Width(), band.Height()};
    cairo_region_union_rectangle(region, &rect);
  }
  gtk_widget_shape_combine_region(window_, region);
  cairo_region_destroy(region);
}

void GtkWindowHost::SetIcons(const std::vector<std::string>& pngPaths) {
  GList* icons = nullptr;
  for (const std::string& path : pngPaths) {
    // A missing or broken file leaves that size out.
    GdkPixbuf* icon = gdk_pixbuf_new_from_file(path.c_str(), nullptr);
    if (icon != nullptr) icons = g_list_append(icons, icon);
  }
  if (icons == nullptr) return;
  gtk_window_set_icon_list(GTK_WINDOW(window_), icons);
  g_list_free_full(icons, g_object_unref);
}

void GtkWindowHost::Invalidate() { Invalidate(ClientRect()); }

void GtkWindowHost::Invalidate(const Rect& rect) {
  const Rect visible = IntersectRect(rect, ClientRect());
  if (visible.IsEmpty()) return;
  gtk_widget_queue_draw_area(area_, visible.left + kFrameLeft, visible.top + kFrameTop,
                             visible.Width(), visible.Height());
}

void GtkWindowHost::OpenAddress(const std::string& uri) {
  // No shell: the desktop's handler for the address gets it as it is.
  g_app_info_launch_default_for_uri(uri.c_str(), nullptr, nullptr);
}

void GtkWindowHost::ShowAboutBox(const AboutBoxContent& content) {
  RunAboutBox(GTK_WINDOW(window_), content);
}

void GtkWindowHost::AccessibleTreeChanged() { SceneChanged(area_); }

void GtkWindowHost::Announce(std::u16string_view text) { AnnounceInScene(area_, text); }

void GtkWindowHost::BeginMove(const GdkEventButton& press) {
  gtk_window_begin_move_drag(GTK_WINDOW(window_), static_cast<gint>(press.button),
                             static_cast<gint>(press.x_root), static_cast<gint>(press.y_root),
                             press.time);
}

void GtkWindowHost::ShowSystemMenu(const GdkEvent* trigger, bool atPointer) {
  if (atPointer) {
    menu_.PopupAtPointer(trigger);
  } else {
    menu_.PopupAtCorner(trigger);
  }
}

void GtkWindowHost::SysCommand(int id) {
  if (client_ == nullptr || client_->OnSysCommand(id)) return;
  if (id == kSysCommandMinimize) gtk_window_iconify(GTK_WINDOW(window_));
  if (id == kSysCommandClose) client_->OnCancel();
}

gboolean GtkWindowHost::OnDraw(GtkWidget*, cairo_t* cr, gpointer self) {
  static_cast<GtkWindowHost*>(self)->Paint(cr);
  return TRUE;
}

void GtkWindowHost::Paint(cairo_t* cr) {
  GdkRectangle clip;
  if (client_ == nullptr || !gdk_cairo_get_clip_rectangle(cr, &clip)) return;
  const Rect clipBox{clip.x, clip.y, clip.x + clip.width, clip.y + clip.height};
  const Rect client = ClientInWindow();
  if (IntersectRect(clipBox, client) != clipBox) client_->OnNcPaint(*frame_, WindowRect());
  const Rect clientClip = OffsetRect(IntersectRect(clipBox, client), -kFrameLeft, -kFrameTop);
  if (!clientClip.IsEmpty()) {
    // As on a window's paint, the client's drawing lands only inside the area being repainted.
    clientLayer_->ClipTo(clientClip);
    client_->OnPaint(*clientLayer_, clientClip);
    clientLayer_->ResetClip();
  }

  // GTK has clipped cr to the area being repainted.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, frame_->Impl().surface, 0, 0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, clientLayer_->Impl().surface, kFrameLeft, kFrameTop);
  cairo_rectangle(cr, kFrameLeft, kFrameTop, kClientWidth, kClientHeight);
  cairo_fill(cr);
}

void GtkWindowHost::OnSizeAllocate(GtkWidget*, GdkRectangle*, gpointer self) {
  auto* host = static_cast<GtkWindowHost*>(self);
  if (host->client_ != nullptr) host->client_->OnSize();
}

gboolean GtkWindowHost::OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
  auto* host = static_cast<GtkWindowHost*>(self);
  if (host->client_ != nullptr) host->client_->OnCancel();
  return TRUE;
}

}  // namespace platform

// The game's window on GTK 3: one undecorated window with one drawing area over all of it.
#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/DrawingContext.h"
#include "platform/WindowHost.h"
#include "platform/gtk/GtkSystemMenu.h"
#include "platform/gtk/GtkTimers.h"

namespace platform {

class GtkWindowHost : public WindowHost {
 public:
  // GTK must be initialised.
  GtkWindowHost();
  ~GtkWindowHost() override;
  GtkWindowHost(const GtkWindowHost&) = delete;
  GtkWindowHost& operator=(const GtkWindowHost&) = delete;

  int RunModal(WindowClient& client) override;
  Rect ClientRect() const override;
  Rect WindowRect() const override;
  Point ScreenToClient(Point screen) const override;
  void SetWindowShape(const WindowShape& shape) override;
  void SetIcons(const std::vector<std::string>& pngPaths) override;
  void AppendSystemMenuSeparator() override { menu_.AppendSeparator(); }
  void AppendSystemMenuItem(int id, std::u16string_view text) override {
    menu_.AppendItem(id, text);
  }
  void Invalidate() override;
  void Invalidate(const Rect& rect) override;
  void SetTimer(int id, int periodMs) override { timers_.Set(id, periodMs); }
  void KillTimer(int id) override { timers_.Kill(id); }
  void SetCapture() override { captured_ = true; }
  void ReleaseCapture() override { captured_ = false; }
  void EndDialog(int result) override { EndRun(result); }
  void PostQuit(int exitCode) override { EndRun(exitCode); }
  void OpenAddress(const std::string& uri) override;
  void ShowAboutBox(const AboutBoxContent& content) override;
  void AccessibleTreeChanged() override;
  void Announce(std::u16string_view text) override;

  // For the input handlers, while a run lasts.
  WindowClient& Client() const { return *client_; }
  bool Captured() const { return captured_; }
  GtkWidget* Window() const { return window_; }
  GtkWidget* Area() const { return area_; }
  void BeginMove(const GdkEventButton& press);
  void ShowSystemMenu(const GdkEvent* trigger, bool atPointer);
  // A system command: the dialog first, then the host's default for its own entries.
  void SysCommand(int id);

 private:
  static gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer self);
  static void OnSizeAllocate(GtkWidget* widget, GdkRectangle* allocation, gpointer self);
  static gboolean OnDelete(GtkWidget* widget, GdkEvent* event, gpointer self);
  void Paint(cairo_t* cr);
  void EndRun(int result);

  GtkWidget* window_;  // owned: destroyed with the host
  GtkWidget* area_;    // owned by window_
  GtkSystemMenu menu_;
  GtkTimers timers_;
  // The window's pixels: the frame layer, and the client layer shown over it from (1, 1).
  std::unique_ptr<DrawingContext> frame_;
  std::unique_ptr<DrawingContext> clientLayer_;
  WindowClient* client_ = nullptr;  // borrowed while a run lasts
  GMainLoop* loop_ = nullptr;       // owned while a run lasts
  bool captured_ = false;
  bool ended_ = false;
  int result_ = -1;
};

}  // namespace platform

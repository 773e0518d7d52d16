// The game's window on GTK 3: one undecorated window with one drawing area over all of it. A thin
// translator: GDK events go to the window core as raw input, and it carries out what the core
// asks (move the window, pop up the menu, iconify).
#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/WindowCore.h"
#include "platform/WindowHost.h"
#include "platform/gtk/GtkHighContrast.h"
#include "platform/gtk/GtkInput.h"
#include "platform/gtk/GtkSystemMenu.h"
#include "platform/gtk/GtkTimers.h"

namespace platform {

class GtkWindowHost : public WindowHost, private InputSink {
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
  void EndDialog(int result) override { EndRun(result); }
  void PostQuit(int exitCode) override { EndRun(exitCode); }
  bool OpenAddress(const std::string& uri) override;
  void ShowAboutBox(const AboutBoxContent& content) override;
  void AccessibleTreeChanged() override;
  void Announce(std::u16string_view text) override;
  bool ScreenReaderRunning() const override;

 private:
  // InputSink, for the input handlers.
  bool Running() const override { return core_ != nullptr; }
  WindowCore& Core() const override { return *core_; }
  void Carry(HostRequest request, const GdkEvent* trigger) override;

  static gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer self);
  static void OnSizeAllocate(GtkWidget* widget, GdkRectangle* allocation, gpointer self);
  static gboolean OnDelete(GtkWidget* widget, GdkEvent* event, gpointer self);
  // Compositing came or went, or the window moved to a screen of another scale.
  static void OnLookChanged(gpointer self);
  void Paint(cairo_t* cr);
  void EndRun(int result);
  // A system menu choice.
  void SysCommand(int id);

  GtkWidget* window_;  // owned: destroyed with the host
  GtkWidget* area_;    // owned by window_
  GtkSystemMenu menu_;
  GtkTimers timers_;
  GtkHighContrast highContrast_;
  std::optional<WindowShape> shape_;  // what the dialog asked for, once it has
  std::unique_ptr<WindowCore> core_;  // while a run lasts
  GMainLoop* loop_ = nullptr;         // owned while a run lasts
  bool ended_ = false;
  int result_ = -1;
};

}  // namespace platform

// Window timers on the GLib main loop: each live timer is one source, none when idle.
#pragma once

#include <glib.h>

#include <functional>
#include <map>

namespace platform {

class GtkTimers {
 public:
  // onTick runs on the UI thread with the timer's id.
  explicit GtkTimers(std::function<void(int id)> onTick);
  ~GtkTimers();
  GtkTimers(const GtkTimers&) = delete;
  GtkTimers& operator=(const GtkTimers&) = delete;

  // Replaces a live timer with the same id.
  void Set(int id, int periodMs);
  void Kill(int id);
  void KillAll();

 private:
  struct PacedSource;
  static gboolean Dispatch(GSource* source, GSourceFunc, gpointer);

  std::function<void(int id)> onTick_;
  std::map<int, GSource*> sources_;  // one reference each, dropped by Kill
};

}  // namespace platform

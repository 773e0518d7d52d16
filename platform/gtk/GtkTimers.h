// Window timers on the GLib main loop: each live timer is one timeout source, none when idle.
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
  struct Tick;
  static gboolean OnTimeout(gpointer data);

  std::function<void(int id)> onTick_;
  std::map<int, guint> sources_;  // id to GLib source id
};

}  // namespace platform

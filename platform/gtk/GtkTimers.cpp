// Timer sources and their delivery.
#include "platform/gtk/GtkTimers.h"

namespace platform {

// Owned by its source, freed when the source goes.
struct GtkTimers::Tick {
  GtkTimers* timers;
  int id;
};

GtkTimers::GtkTimers(std::function<void(int id)> onTick) : onTick_(std::move(onTick)) {}

GtkTimers::~GtkTimers() { KillAll(); }

void GtkTimers::Set(int id, int periodMs) {
  Kill(id);
  const guint interval = periodMs > 0 ? static_cast<guint>(periodMs) : 0;
  sources_[id] =
      g_timeout_add_full(G_PRIORITY_DEFAULT, interval, &GtkTimers::OnTimeout, new Tick{this, id},
                         [](gpointer data) { delete static_cast<Tick*>(data); });
}

void GtkTimers::Kill(int id) {
  const auto it = sources_.find(id);
  if (it == sources_.end()) return;
  g_source_remove(it->second);
  sources_.erase(it);
}

void GtkTimers::KillAll() {
  for (const auto& entry : sources_) g_source_remove(entry.second);
  sources_.clear();
}

gboolean GtkTimers::OnTimeout(gpointer data) {
  const Tick tick = *static_cast<Tick*>(data);
  const guint self = g_source_get_id(g_main_current_source());
  tick.timers->onTick_(tick.id);
  // The tick may have killed or replaced this timer; a killed source is already gone.
  const auto it = tick.timers->sources_.find(tick.id);
  return it != tick.timers->sources_.end() && it->second == self ? G_SOURCE_CONTINUE
                                                                 : G_SOURCE_REMOVE;
}

}  // namespace platform

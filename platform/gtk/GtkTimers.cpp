// Timer sources and their delivery.
#include "platform/gtk/GtkTimers.h"

namespace platform {

// Fires on the grid start + k * period, so a late wake-up delays one tick, never the rest.
struct GtkTimers::PacedSource {
  GSource source;  // first: GLib allocates the whole struct behind it
  GtkTimers* timers;
  int id;
  gint64 periodUs;
  gint64 due;
};

GtkTimers::GtkTimers(std::function<void(int id)> onTick) : onTick_(std::move(onTick)) {}

GtkTimers::~GtkTimers() { KillAll(); }

void GtkTimers::Set(int id, int periodMs) {
  Kill(id);
  static GSourceFuncs funcs = {nullptr, nullptr, &GtkTimers::Dispatch, nullptr, nullptr, nullptr};
  GSource* source = g_source_new(&funcs, sizeof(PacedSource));
  auto* paced = reinterpret_cast<PacedSource*>(source);
  paced->timers = this;
  paced->id = id;
  paced->periodUs = periodMs > 0 ? gint64{periodMs} * 1000 : 0;
  paced->due = g_get_monotonic_time() + paced->periodUs;
  g_source_set_ready_time(source, paced->due);
  g_source_attach(source, nullptr);
  sources_[id] = source;
}

void GtkTimers::Kill(int id) {
  const auto it = sources_.find(id);
  if (it == sources_.end()) return;
  g_source_destroy(it->second);
  g_source_unref(it->second);
  sources_.erase(it);
}

void GtkTimers::KillAll() {
  for (const auto& entry : sources_) {
    g_source_destroy(entry.second);
    g_source_unref(entry.second);
  }
  sources_.clear();
}

gboolean GtkTimers::Dispatch(GSource* source, GSourceFunc, gpointer) {
  auto* paced = reinterpret_cast<PacedSource*>(source);
  const gint64 now = g_source_get_time(source);
  paced->due += paced->periodUs;
  // More than a whole period behind (a stalled loop): start a new grid rather than burst.
  if (paced->due < now - paced->periodUs) paced->due = now + paced->periodUs;
  g_source_set_ready_time(source, paced->due);
  // The tick may kill or replace this timer; GLib keeps the source alive until we return.
  paced->timers->onTick_(paced->id);
  return G_SOURCE_CONTINUE;
}

}  // namespace platform

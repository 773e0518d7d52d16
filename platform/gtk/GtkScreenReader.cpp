// The org.a11y.Status interface of the accessibility bus's launcher: a screen reader sets its
// ScreenReaderEnabled property as it starts.
#include "platform/gtk/GtkScreenReader.h"

#include <gio/gio.h>

namespace platform {
namespace {

// Long enough for a busy bus, short enough that a missing launcher does not hold the window.
constexpr int kTimeoutMs = 1000;

}  // namespace

bool ScreenReaderEnabled() {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus == nullptr) return false;
  // Not started for the question: no launcher running, no screen reader.
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", "org.a11y.Status", "ScreenReaderEnabled"), G_VARIANT_TYPE("(v)"),
      G_DBUS_CALL_FLAGS_NO_AUTO_START, kTimeoutMs, nullptr, nullptr);
  g_object_unref(bus);
  if (reply == nullptr) return false;
  GVariant* value = nullptr;
  g_variant_get(reply, "(v)", &value);
  const bool running =
      g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN) && g_variant_get_boolean(value) != FALSE;
  g_variant_unref(value);
  g_variant_unref(reply);
  return running;
}

}  // namespace platform

// GDK's pointer, grab and key events as raw input for the window core.
#include "platform/gtk/GtkInput.h"

#include <cmath>

#include "platform/MouseFlags.h"
#include "platform/gtk/GtkKeys.h"

namespace platform {
namespace {

// GDK numbers the middle button 2 and the right one 3, so the masks do not follow left, right,
// middle. Dragging with the left button while Shift is held gives kMouseLeftButton | kMouseShift;
// bits with no counterpart here, such as Caps Lock, are dropped.
int32_t KeyState(guint state) {
  int32_t flags = 0;
  if (state & GDK_BUTTON1_MASK) flags |= kMouseLeftButton;
  if (state & GDK_BUTTON3_MASK) flags |= kMouseRightButton;
  if (state & GDK_SHIFT_MASK) flags |= kMouseShift;
  if (state & GDK_CONTROL_MASK) flags |= kMouseControl;
  if (state & GDK_BUTTON2_MASK) flags |= kMouseMiddleButton;
  return flags;
}

// The pixel under a pointer position, also left of or above the window.
Point PixelAt(gdouble x, gdouble y) {
  // Rounds down rather than toward zero: -0.5 becomes -1, still outside the window, where a plain
  // cast would give 0, a pixel inside it.
  return Point{static_cast<int32_t>(std::floor(x)), static_cast<int32_t>(std::floor(y))};
}

// Drops the event outside a run, since the sink has a core only while one lasts. The core handles
// the event first, and what it asks for goes to Carry with the GDK event that caused it.
void Feed(InputSink& host, const RawPointer& event, const GdkEvent* trigger) {
  if (host.Running()) host.Carry(host.Core().Pointer(event), trigger);
}

gboolean OnButton(GtkWidget*, GdkEventButton* button, gpointer data) {
  // GDK's own double and triple clicks come as extra events after the plain presses; the core
  // tells double clicks apart itself.
  if (button->type != GDK_BUTTON_PRESS && button->type != GDK_BUTTON_RELEASE) return TRUE;
  RawPointer event;
  event.kind =
      button->type == GDK_BUTTON_PRESS ? RawPointer::Kind::Press : RawPointer::Kind::Release;
  switch (button->button) {
    case GDK_BUTTON_PRIMARY:
      event.button = PointerButton::Left;
      break;
    case GDK_BUTTON_SECONDARY:
      event.button = PointerButton::Right;
      break;
    case GDK_BUTTON_MIDDLE:
      event.button = PointerButton::Middle;
      break;
    // Further buttons, such as a mouse's side buttons, never reach the core, yet count as handled.
    default:
      return TRUE;
  }
  event.window = PixelAt(button->x, button->y);
  event.root = PixelAt(button->x_root, button->y_root);
  event.timeMs = button->time;
  event.keyState = KeyState(button->state);
  Feed(*static_cast<InputSink*>(data), event, reinterpret_cast<GdkEvent*>(button));
  return TRUE;
}

// Sets neither kind nor button, so RawPointer's defaults have to describe a plain movement.
gboolean OnMotion(GtkWidget*, GdkEventMotion* motion, gpointer data) {
  RawPointer event;
  event.window = PixelAt(motion->x, motion->y);
  event.root = PixelAt(motion->x_root, motion->y_root);
  event.timeMs = motion->time;
  event.keyState = KeyState(motion->state);
  Feed(*static_cast<InputSink*>(data), event, reinterpret_cast<GdkEvent*>(motion));
  return TRUE;
}

// The crossing's mode is not looked at, so a leave caused by a grab is passed on like one caused
// by movement. Returning FALSE lets other handlers see it too.
gboolean OnLeave(GtkWidget*, GdkEventCrossing* crossing, gpointer data) {
  RawPointer event;
  event.kind = RawPointer::Kind::Leave;
  event.window = PixelAt(crossing->x, crossing->y);
  event.root = PixelAt(crossing->x_root, crossing->y_root);
  event.timeMs = crossing->time;
  event.keyState = KeyState(crossing->state);
  Feed(*static_cast<InputSink*>(data), event, reinterpret_cast<GdkEvent*>(crossing));
  return FALSE;
}

// Serves both the window and the area, as either may lose a grab. Nothing goes to Carry here.
gboolean OnGrabBroken(GtkWidget*, GdkEventGrabBroken*, gpointer data) {
  auto& host = *static_cast<InputSink*>(data);
  if (host.Running()) host.Core().GrabBroken();
  return FALSE;
}

// Returns FALSE for a key the game does not know, or outside a run, so GTK's own key handling goes
// on. TRUE for the rest keeps GTK from acting as well, for instance moving the focus on Tab.
gboolean OnKey(GtkWidget*, GdkEventKey* key, gpointer data) {
  auto& host = *static_cast<InputSink*>(data);
  const KeyPress press = TranslateKey(*key);
  if (press.key == Key::Other || !host.Running()) return FALSE;
  host.Carry(host.Core().Key(press), reinterpret_cast<GdkEvent*>(key));
  return TRUE;
}

}  // namespace

void ConnectInput(GtkWidget* window, GtkWidget* area, InputSink& sink) {
  gtk_widget_add_events(area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                  GDK_POINTER_MOTION_MASK | GDK_LEAVE_NOTIFY_MASK);
  // The handlers cast data straight back to InputSink*, so the pointer connected must be of
  // exactly that type, not one to a derived class.
  g_signal_connect(area, "button-press-event", G_CALLBACK(OnButton), &sink);
  g_signal_connect(area, "button-release-event", G_CALLBACK(OnButton), &sink);
  g_signal_connect(area, "motion-notify-event", G_CALLBACK(OnMotion), &sink);
  g_signal_connect(area, "leave-notify-event", G_CALLBACK(OnLeave), &sink);
  g_signal_connect(area, "grab-broken-event", G_CALLBACK(OnGrabBroken), &sink);
  g_signal_connect(window, "grab-broken-event", G_CALLBACK(OnGrabBroken), &sink);
  g_signal_connect(window, "key-press-event", G_CALLBACK(OnKey), &sink);
}

}  // namespace platform

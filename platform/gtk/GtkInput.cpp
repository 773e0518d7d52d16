// Pointer events through the router, and the keys a dialog answers: Enter, Escape, Alt+Space,
// Alt+F4.
#include "platform/gtk/GtkInput.h"

#include <cmath>

#include "platform/gtk/GtkKeys.h"
#include "platform/gtk/GtkWindowHost.h"
#include "platform/gtk/PointerRouter.h"

namespace platform {
namespace {

// GDK reports the state as it stood just before the event, so a left press arrives without
// kMouseLeftButton and its release arrives with it.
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
  // Floor rather than a plain cast, which rounds toward zero: -0.5 has to become pixel -1, outside
  // the window, where a cast would give 0, inside it.
  return Point{static_cast<int32_t>(std::floor(x)), static_cast<int32_t>(std::floor(y))};
}

// RoutePointer decides and the host carries out what it returns. Motion events come through here
// too, but BeginMove reads the button member of the event union, so that action is valid only for
// a button event.
void Route(GtkWindowHost& host, const PointerEvent& event, const GdkEvent* gdkEvent) {
  switch (RoutePointer(event, host.Captured(), host.Client())) {
    case HostAction::BeginMove:
      host.BeginMove(gdkEvent->button);
      break;
    case HostAction::ShowSystemMenu:
      host.ShowSystemMenu(gdkEvent, true);
      break;
    case HostAction::None:
      break;
  }
}

gboolean OnButton(GtkWidget*, GdkEventButton* button, gpointer data) {
  // Double and triple clicks come as extra events after the plain presses; they add nothing.
  if (button->type != GDK_BUTTON_PRESS && button->type != GDK_BUTTON_RELEASE) return TRUE;
  PointerEvent event;
  event.kind =
      button->type == GDK_BUTTON_PRESS ? PointerEvent::Kind::Press : PointerEvent::Kind::Release;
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
    // Any further button, such as a side button, is swallowed here without reaching the router.
    default:
      return TRUE;
  }
  event.window = PixelAt(button->x, button->y);
  event.screen = PixelAt(button->x_root, button->y_root);
  event.keyState = KeyState(button->state);
  Route(*static_cast<GtkWindowHost*>(data), event, reinterpret_cast<GdkEvent*>(button));
  return TRUE;
}

// Kind and button stay at PointerEvent's own defaults, so the default kind must be the one
// RoutePointer takes for a motion.
gboolean OnMotion(GtkWidget*, GdkEventMotion* motion, gpointer data) {
  PointerEvent event;
  event.window = PixelAt(motion->x, motion->y);
  event.screen = PixelAt(motion->x_root, motion->y_root);
  event.keyState = KeyState(motion->state);
  Route(*static_cast<GtkWindowHost*>(data), event, reinterpret_cast<GdkEvent*>(motion));
  return TRUE;
}

// Runs before GTK's own key handling, and returning TRUE stops that. Enter and Escape are matched
// here whatever modifiers are held, so the OnKey call below never sees them.
gboolean OnKey(GtkWidget*, GdkEventKey* key, gpointer data) {
  auto& host = *static_cast<GtkWindowHost*>(data);
  const bool alt = (key->state & GDK_MOD1_MASK) != 0;
  switch (key->keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
      host.Client().OnOK();
      return TRUE;
    case GDK_KEY_Escape:
      host.Client().OnCancel();
      return TRUE;
    // The keypad's space is not matched here, so even with Alt held it goes on to TranslateKey as
    // Key::Space with kKeyAlt.
    case GDK_KEY_space:
      if (!alt) break;
      host.ShowSystemMenu(reinterpret_cast<GdkEvent*>(key), false);
      return TRUE;
    case GDK_KEY_F4:
      if (!alt) break;
      host.SysCommand(kSysCommandClose);
      return TRUE;
    default:
      break;
  }
  // Plain Space and F4 too: Space presses the focused button.
  const KeyPress press = TranslateKey(*key);
  // FALSE passes a key the game does not know on to GTK.
  if (press.key == Key::Other) return FALSE;
  host.Client().OnKey(press);
  return TRUE;
}

}  // namespace

void ConnectInput(GtkWindowHost& host) {
  // GDK delivers only the kinds of event that a widget's mask asks for, so the pointer signals
  // below depend on this call.
  gtk_widget_add_events(host.Area(),
                        GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK);
  g_signal_connect(host.Area(), "button-press-event", G_CALLBACK(OnButton), &host);
  g_signal_connect(host.Area(), "button-release-event", G_CALLBACK(OnButton), &host);
  g_signal_connect(host.Area(), "motion-notify-event", G_CALLBACK(OnMotion), &host);
  // Keys are taken at the window, which receives them whichever widget inside it holds the focus.
  g_signal_connect(host.Window(), "key-press-event", G_CALLBACK(OnKey), &host);
}

}  // namespace platform

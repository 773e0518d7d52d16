// Key values and modifier state of GDK mapped onto the game's keys.
#include "platform/gtk/GtkKeys.h"

namespace platform {
namespace {

// Lowering the key value first lets one case serve both letter forms: N typed with Shift or Caps
// Lock still matches GDK_KEY_n. The keypad has values of its own, which change with Num Lock: its
// 4 key gives KP_Left when that is off and KP_4, which ends as Other, when on.
Key KeyOf(guint keyval) {
  switch (gdk_keyval_to_lower(keyval)) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
      return Key::Enter;
    case GDK_KEY_Escape:
      return Key::Escape;
    case GDK_KEY_space:
    case GDK_KEY_KP_Space:
      return Key::Space;
    case GDK_KEY_Tab:
    case GDK_KEY_ISO_Left_Tab:
    case GDK_KEY_KP_Tab:
      return Key::Tab;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
      return Key::Left;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
      return Key::Right;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
      return Key::Up;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
      return Key::Down;
    case GDK_KEY_F1:
      return Key::F1;
    case GDK_KEY_F4:
      return Key::F4;
    case GDK_KEY_1:
    case GDK_KEY_KP_1:
      return Key::Digit1;
    case GDK_KEY_2:
    case GDK_KEY_KP_2:
      return Key::Digit2;
    case GDK_KEY_3:
    case GDK_KEY_KP_3:
      return Key::Digit3;
    case GDK_KEY_n:
      return Key::N;
    case GDK_KEY_q:
      return Key::Q;
    case GDK_KEY_z:
      return Key::Z;
    case GDK_KEY_F10:
      return Key::F10;
    case GDK_KEY_Menu:
      return Key::Menu;
    // OnKey takes Other as a sign to leave the event to GTK.
    default:
      return Key::Other;
  }
}

}  // namespace

// Keeps Shift apart from the key: Ctrl+Shift+Z becomes Key::Z with kKeyShift | kKeyControl.
KeyPress TranslateKey(const GdkEventKey& event) {
  int32_t modifiers = 0;
  // Shift+Tab arrives as ISO_Left_Tab with Shift held; either way it is Tab with Shift.
  if ((event.state & GDK_SHIFT_MASK) != 0 || event.keyval == GDK_KEY_ISO_Left_Tab) {
    modifiers |= kKeyShift;
  }
  if ((event.state & GDK_CONTROL_MASK) != 0) modifiers |= kKeyControl;
  // Mod1 is the modifier Alt normally sits on. Lock states are not copied, so they cannot disturb
  // a comparison of modifiers.
  if ((event.state & GDK_MOD1_MASK) != 0) modifiers |= kKeyAlt;
  return KeyPress{KeyOf(event.keyval), modifiers};
}

}  // namespace platform

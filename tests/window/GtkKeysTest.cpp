// GDK key events as the game's keys: the keypad's twins, Shift+Tab's own key value, capitals and
// lock states, and the modifiers that count.
#include <gtest/gtest.h>

#include <set>

#include "platform/gtk/GtkKeys.h"

namespace {

using platform::Key;
using platform::kKeyAlt;
using platform::kKeyControl;
using platform::kKeyShift;

struct Row {
  const char* what;
  guint keyval;
  guint state;  // GdkModifierType
  Key key;
  int32_t modifiers;
};

const Row kRows[] = {
    {"Return", GDK_KEY_Return, 0, Key::Enter, 0},
    {"keypad Enter", GDK_KEY_KP_Enter, 0, Key::Enter, 0},
    {"ISO Enter", GDK_KEY_ISO_Enter, 0, Key::Enter, 0},
    {"Escape", GDK_KEY_Escape, 0, Key::Escape, 0},
    {"space", GDK_KEY_space, 0, Key::Space, 0},
    {"keypad space", GDK_KEY_KP_Space, 0, Key::Space, 0},
    {"Alt+space", GDK_KEY_space, GDK_MOD1_MASK, Key::Space, kKeyAlt},
    {"Tab", GDK_KEY_Tab, 0, Key::Tab, 0},
    {"keypad Tab", GDK_KEY_KP_Tab, 0, Key::Tab, 0},
    {"Shift+Tab as ISO Left Tab", GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK, Key::Tab, kKeyShift},
    // ISO Left Tab is Shift+Tab even with Shift missing from the state.
    {"ISO Left Tab alone", GDK_KEY_ISO_Left_Tab, 0, Key::Tab, kKeyShift},
    {"Left", GDK_KEY_Left, 0, Key::Left, 0},
    {"keypad Left", GDK_KEY_KP_Left, 0, Key::Left, 0},
    {"Right", GDK_KEY_Right, 0, Key::Right, 0},
    {"keypad Right", GDK_KEY_KP_Right, 0, Key::Right, 0},
    {"Up", GDK_KEY_Up, 0, Key::Up, 0},
    {"keypad Up", GDK_KEY_KP_Up, 0, Key::Up, 0},
    {"Down", GDK_KEY_Down, 0, Key::Down, 0},
    {"keypad Down", GDK_KEY_KP_Down, 0, Key::Down, 0},
    {"F1", GDK_KEY_F1, 0, Key::F1, 0},
    {"Alt+F4", GDK_KEY_F4, GDK_MOD1_MASK, Key::F4, kKeyAlt},
    {"1", GDK_KEY_1, 0, Key::Digit1, 0},
    // Num Lock is no modifier of the game's: the keypad digit is a plain digit.
    {"keypad 1, Num Lock on", GDK_KEY_KP_1, GDK_MOD2_MASK, Key::Digit1, 0},
    {"2", GDK_KEY_2, 0, Key::Digit2, 0},
    {"keypad 2", GDK_KEY_KP_2, 0, Key::Digit2, 0},
    {"3", GDK_KEY_3, 0, Key::Digit3, 0},
    {"keypad 3", GDK_KEY_KP_3, 0, Key::Digit3, 0},
    // With Num Lock off the keypad's 1 is End, which the game does not use.
    {"keypad 1, Num Lock off", GDK_KEY_KP_End, 0, Key::Other, 0},
    {"Ctrl+n", GDK_KEY_n, GDK_CONTROL_MASK, Key::N, kKeyControl},
    {"Shift+N", GDK_KEY_N, GDK_SHIFT_MASK, Key::N, kKeyShift},
    // Caps Lock gives the capital without Shift: the same key, unmodified.
    {"N with Caps Lock", GDK_KEY_N, GDK_LOCK_MASK, Key::N, 0},
    {"q", GDK_KEY_q, 0, Key::Q, 0},
    {"Q with Caps Lock", GDK_KEY_Q, GDK_LOCK_MASK, Key::Q, 0},
    {"Ctrl+z", GDK_KEY_z, GDK_CONTROL_MASK, Key::Z, kKeyControl},
    {"Ctrl+Shift+Z", GDK_KEY_Z, GDK_CONTROL_MASK | GDK_SHIFT_MASK, Key::Z, kKeyControl | kKeyShift},
    {"Shift+F10", GDK_KEY_F10, GDK_SHIFT_MASK, Key::F10, kKeyShift},
    {"Menu", GDK_KEY_Menu, 0, Key::Menu, 0},
    {"a", GDK_KEY_a, 0, Key::Other, 0},
    {"F2", GDK_KEY_F2, 0, Key::Other, 0},
    // Shift+1 arrives as the exclamation mark, not as the digit.
    {"Shift+1", GDK_KEY_exclam, GDK_SHIFT_MASK, Key::Other, kKeyShift},
    {"Shift alone", GDK_KEY_Shift_L, 0, Key::Other, 0},
};

platform::KeyPress Translate(const Row& row) {
  GdkEventKey event{};
  event.type = GDK_KEY_PRESS;
  event.keyval = row.keyval;
  event.state = row.state;
  return platform::TranslateKey(event);
}

TEST(GtkKeysTest, KeyValuesAndStatesBecomeTheGamesKeys) {
  for (const Row& row : kRows) {
    const platform::KeyPress press = Translate(row);
    EXPECT_EQ(press.key, row.key) << row.what << ": key " << static_cast<int>(press.key)
                                  << ", expected " << static_cast<int>(row.key);
    EXPECT_EQ(press.modifiers, row.modifiers) << row.what;
  }
}

// A key added to the game needs a key value that gives it, and a row here.
TEST(GtkKeysTest, EveryKeyOfTheGameComesFromSomeRow) {
  std::set<int> given;
  for (const Row& row : kRows) given.insert(static_cast<int>(Translate(row).key));
  for (int key = 0; key < platform::kKeyCount; ++key) {
    EXPECT_EQ(given.count(key), 1U) << "no row gives key " << key;
  }
}

}  // namespace

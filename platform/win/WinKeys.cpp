// The key table: every key the game takes on Linux, from the main keys and from the keypad.
#include "platform/win/WinKeys.h"

#include <windows.h>

#include <array>

namespace platform {
namespace {

struct KeyRow {
  uint32_t vk;
  Key key;
};

// With Num Lock off the keypad's arrows arrive as the arrows themselves, and its Enter as Enter;
// with it on, its digits as VK_NUMPAD keys. Letters are the same key in either case, and Shift+Tab
// is Tab with Shift.
constexpr std::array<KeyRow, 21> kKeys = {{
    {VK_RETURN, Key::Enter}, {VK_ESCAPE, Key::Escape},
    {VK_SPACE, Key::Space},  {VK_TAB, Key::Tab},
    {VK_LEFT, Key::Left},    {VK_RIGHT, Key::Right},
    {VK_UP, Key::Up},        {VK_DOWN, Key::Down},
    {VK_F1, Key::F1},        {VK_F4, Key::F4},
    {'1', Key::Digit1},      {VK_NUMPAD1, Key::Digit1},
    {'2', Key::Digit2},      {VK_NUMPAD2, Key::Digit2},
    {'3', Key::Digit3},      {VK_NUMPAD3, Key::Digit3},
    {'N', Key::N},           {'Q', Key::Q},
    {'Z', Key::Z},           {VK_F10, Key::F10},
    {VK_APPS, Key::Menu},
}};

}  // namespace

KeyPress TranslateKey(uint32_t vk, int32_t modifiers) {
  for (const KeyRow& row : kKeys) {
    if (row.vk == vk) return KeyPress{row.key, modifiers};
  }
  return KeyPress{Key::Other, modifiers};
}

int32_t ModifiersOfMessage() {
  // GetKeyState answers for the message being handled, not for the keyboard now.
  int32_t modifiers = 0;
  if (GetKeyState(VK_SHIFT) < 0) modifiers |= kKeyShift;
  if (GetKeyState(VK_CONTROL) < 0) modifiers |= kKeyControl;
  if (GetKeyState(VK_MENU) < 0) modifiers |= kKeyAlt;
  return modifiers;
}

}  // namespace platform

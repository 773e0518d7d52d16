// Keys the game tells apart, independent of any window system's key codes.
#pragma once

#include <cstdint>

namespace platform {

enum class Key {
  Other,
  Enter,
  Escape,
  Space,
  Tab,
  Left,
  Right,
  Up,
  Down,
  F1,
  F4,
  Digit1,
  Digit2,
  Digit3,
  N,
  Q,
  Z,
  F10,
  Menu,  // the context-menu key
  // Not a key but their number: a key added above it is counted.
  Count,
};

// How many keys the game tells apart, Other among them; every key is below it.
inline constexpr int kKeyCount = static_cast<int>(Key::Count);

enum KeyModifiers : int32_t { kKeyShift = 0x1, kKeyControl = 0x2, kKeyAlt = 0x4 };

struct KeyPress {
  Key key = Key::Other;
  int32_t modifiers = 0;  // KeyModifiers

  bool Only(int32_t wanted) const { return modifiers == wanted; }
};

}  // namespace platform

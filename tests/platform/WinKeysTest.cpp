// The Win32 key table: each key the game takes from the main keys and the keypad, with the
// modifiers as they came, and no key of the game left without a virtual key.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>

#include "platform/win/WinKeys.h"

namespace {

using platform::Key;
using platform::KeyPress;

TEST(WinKeys, MapsVirtualKeysAndKeepsTheModifiers) {
  const struct {
    uint32_t vk;
    int32_t modifiers;
    Key key;
  } cases[] = {
      {VK_RETURN, 0, Key::Enter},
      {VK_ESCAPE, 0, Key::Escape},
      {VK_SPACE, platform::kKeyAlt, Key::Space},
      {VK_TAB, platform::kKeyShift, Key::Tab},
      {VK_LEFT, 0, Key::Left},
      {VK_RIGHT, 0, Key::Right},
      {VK_UP, 0, Key::Up},
      {VK_DOWN, 0, Key::Down},
      {VK_F1, 0, Key::F1},
      {VK_F4, platform::kKeyAlt, Key::F4},
      {VK_F10, platform::kKeyShift, Key::F10},
      {VK_APPS, 0, Key::Menu},
      {'1', 0, Key::Digit1},
      {'2', 0, Key::Digit2},
      {'3', 0, Key::Digit3},
      // The keypad with Num Lock on; with it off its arrows are the arrows themselves.
      {VK_NUMPAD1, 0, Key::Digit1},
      {VK_NUMPAD2, 0, Key::Digit2},
      {VK_NUMPAD3, 0, Key::Digit3},
      {'N', platform::kKeyControl, Key::N},
      {'Q', platform::kKeyControl, Key::Q},
      {'Z', platform::kKeyControl | platform::kKeyShift, Key::Z},
      // Keys the game does not tell apart, the keypad's End (1 without Num Lock) among them.
      {'4', 0, Key::Other},
      {VK_NUMPAD4, 0, Key::Other},
      {VK_END, 0, Key::Other},
      {'A', 0, Key::Other},
      {VK_F2, 0, Key::Other},
      {VK_SHIFT, platform::kKeyShift, Key::Other},
      {VK_MENU, platform::kKeyAlt, Key::Other},
  };
  for (const auto& c : cases) {
    const KeyPress press = platform::TranslateKey(c.vk, c.modifiers);
    EXPECT_EQ(press.key, c.key) << "virtual key 0x" << std::hex << c.vk;
    EXPECT_EQ(press.modifiers, c.modifiers) << "virtual key 0x" << std::hex << c.vk;
  }
}

TEST(WinKeys, EveryKeyOfTheGameHasAVirtualKey) {
  std::set<int> reached;
  for (uint32_t vk = 0; vk < 256; ++vk) {
    reached.insert(static_cast<int>(platform::TranslateKey(vk, 0).key));
  }
  for (int key = 0; key < platform::kKeyCount; ++key) {
    EXPECT_EQ(reached.count(key), 1u) << "no virtual key gives key " << key;
  }
}

}  // namespace

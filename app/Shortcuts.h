// The game's shortcuts, once: the key, the command it gives and how the help page writes it.
// The key handling, the help page's check and the tests read this table.
#pragma once

#include <array>

#include "platform/Keys.h"

enum class ShortcutCommand { Help, NewGame, Undo, Quit };

struct Shortcut {
  platform::KeyPress press;
  ShortcutCommand command;
  const char* name;  // "Ctrl+N", as a player reads it on the help page
};

inline constexpr std::array<Shortcut, 4> kShortcuts{{
    {{platform::Key::F1, 0}, ShortcutCommand::Help, "F1"},
    {{platform::Key::N, platform::kKeyControl}, ShortcutCommand::NewGame, "Ctrl+N"},
    {{platform::Key::Z, platform::kKeyControl}, ShortcutCommand::Undo, "Ctrl+Z"},
    {{platform::Key::Q, platform::kKeyControl}, ShortcutCommand::Quit, "Ctrl+Q"},
}};

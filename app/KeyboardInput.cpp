// Playing without a mouse: the shortcuts, the focus moved on the menus, and the board's keys.
#include "app/KeyboardInput.h"

#include "app/Shortcuts.h"

namespace {

using platform::Key;
using platform::KeyPress;

}  // namespace

void KeyboardInput::OnKey(const KeyPress& key, bool onGameScreen) {
  if (DoShortcut(key)) return;
  if (onGameScreen) {
    DoBoardKey(key);
  } else {
    DoNavigationKey(key);
  }
}

bool KeyboardInput::DoShortcut(const KeyPress& key) {
  for (const Shortcut& shortcut : kShortcuts) {
    if (shortcut.press.key != key.key || !key.Only(shortcut.press.modifiers)) continue;
    switch (shortcut.command) {
      case ShortcutCommand::Help:
        commands_.Help();
        break;
      case ShortcutCommand::NewGame:
        commands_.NewGame();
        break;
      case ShortcutCommand::Undo:
        commands_.Undo();
        break;
      case ShortcutCommand::Quit:
        commands_.Quit();
        break;
    }
    return true;
  }
  return false;
}

void KeyboardInput::DoNavigationKey(const KeyPress& key) {
  ATControl* const before = focus_.Chain().Focused();
  const bool plain = key.Only(0);
  switch (key.key) {
    case Key::Tab:
      if (!plain && !key.Only(platform::kKeyShift)) return;
      if (RevealFocus()) return;
      if (plain) {
        focus_.Chain().Next();
      } else {
        focus_.Chain().Previous();
      }
      break;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
      if (!plain || RevealFocus()) return;
      focus_.Chain().Move(key.key == Key::Left    ? FocusDirection::Left
                          : key.key == Key::Right ? FocusDirection::Right
                          : key.key == Key::Up    ? FocusDirection::Up
                                                  : FocusDirection::Down);
      break;
    case Key::Space:
      if (plain && !RevealFocus()) commands_.ActivateFocused();
      return;
    default:
      return;
  }
  commands_.FocusChanged(before);
}

bool KeyboardInput::RevealFocus() {
  if (!focus_.Chain().Hidden()) return false;
  focus_.Chain().Reveal();
  commands_.FocusChanged(nullptr);
  return true;
}

void KeyboardInput::DoBoardKey(const KeyPress& key) {
  if (!key.Only(0) && !(key.key == Key::Tab && key.Only(platform::kKeyShift))) return;
  ATControl* const before = focus_.Chain().Focused();
  ZorvanContainer& board = *board_;
  // The arrows and the peg keys belong to the board; the first of them only brings the focus
  // there, as the first key on any screen only shows the focus.
  const bool onBoard = before == &board;
  switch (key.key) {
    case Key::Tab:
      if (RevealFocus()) return;
      if (key.Only(0)) {
        focus_.Chain().Next();
      } else {
        focus_.Chain().Previous();
      }
      break;
    case Key::Left:
    case Key::Right:
      if (onBoard) commands_.Report(board.StepPeg(key.key == Key::Left ? -1 : 1));
      focus_.Chain().Focus(&board);
      break;
    case Key::Up:
    case Key::Down:
      focus_.Chain().Focus(&board);
      break;
    case Key::Digit1:
    case Key::Digit2:
    case Key::Digit3: {
      // The peg already chosen is said again; a new one, or the focus coming to the board,
      // the reader hears as the focus moves.
      const Outcome chosen =
          board.ChoosePeg(static_cast<int32_t>(key.key) - static_cast<int32_t>(Key::Digit1));
      if (onBoard) commands_.Report(chosen);
      focus_.Chain().Focus(&board);
      break;
    }
    case Key::Space:
      if (!RevealFocus()) commands_.ActivateFocused();
      return;
    default:
      return;
  }
  commands_.FocusChanged(before);
}

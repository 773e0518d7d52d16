// Playing without a mouse: the shortcuts, moving the focus on the menus, and the board's keys.
#pragma once

#include "app/FocusLooks.h"
#include "app/GameCommands.h"
#include "board/ZorvanContainer.h"
#include "platform/Keys.h"

class KeyboardInput {
 public:
  // Both are borrowed and outlive this.
  KeyboardInput(GameCommands& commands, FocusLooks& focus) : commands_(commands), focus_(focus) {}
  // The board the keys play, borrowed; before the first key.
  void SetBoard(ZorvanContainer* board) { board_ = board; }
  // One key on the active screen; onGameScreen when that is the board's.
  void OnKey(const platform::KeyPress& key, bool onGameScreen);

 private:
  bool DoShortcut(const platform::KeyPress& key);
  void DoNavigationKey(const platform::KeyPress& key);
  void DoBoardKey(const platform::KeyPress& key);
  // The first key on a screen whose focus is hidden only shows it; true when it did.
  bool RevealFocus();

  GameCommands& commands_;
  FocusLooks& focus_;
  ZorvanContainer* board_ = nullptr;
};

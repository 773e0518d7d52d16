// What the keyboard asks of the game: the dialog's commands, Space on the focused stop, the
// change of focus, and the one place that says what came of a board operation.
#pragma once

#include "board/Outcome.h"
#include "scene/ATControl.h"

class GameCommands {
 public:
  virtual void NewGame() = 0;
  virtual void Undo() = 0;
  virtual void Help() = 0;
  virtual void Quit() = 0;
  // Space on the focused stop: a click on a button, lift or drop on the board.
  virtual void ActivateFocused() = 0;
  // What follows a change of focus from before: the looks, the ring, the board's marker.
  virtual void FocusChanged(const ATControl* before) = 0;
  virtual void Report(const Outcome& outcome) = 0;

 protected:
  ~GameCommands() = default;
};

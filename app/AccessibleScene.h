// The active screen described for assistive technology: its buttons by name, the board as three
// pegs named with their disks and the disk in hand, and the ids actions come back with.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board/ZorvanContainer.h"
#include "platform/AccessibleTree.h"
#include "scene/ATControl.h"
#include "scene/FocusChain.h"

class AccessibleScene {
 public:
  // The controls that have ids of their own, borrowed from the dialog; the levels in order.
  struct Controls {
    const ATControl* close = nullptr;
    const ATControl* back = nullptr;
    const ATControl* autoSolve = nullptr;
    const ATControl* newGame = nullptr;
    const ATControl* info = nullptr;
    const ATControl* quit = nullptr;
    const ZorvanContainer* board = nullptr;
    std::vector<const ATControl*> levels;
    int32_t firstLevelDisks = 0;  // the game the first level starts
  };
  void SetControls(Controls controls) { controls_ = std::move(controls); }

  // The stops of focus in reading order, the focus where a screen reader has it.
  std::vector<platform::AccessibleNode> Describe(const FocusChain& focus) const;
  // The stop an id names among the active screen's; null for none.
  ATControl* ControlOf(int id, const FocusChain& focus) const;
  // The peg an id names, or -1.
  static int32_t PegOf(int id);

 private:
  int IdOf(const ATControl* control) const;
  std::u16string ButtonName(int id) const;
  platform::AccessibleNode DescribeBoard(const FocusChain& focus) const;

  Controls controls_;
};

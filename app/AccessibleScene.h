// The active screen described for assistive technology: its buttons by name, the board as three
// pegs named with their disks and the disk in hand, and the ids actions come back with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/SceneButtons.h"
#include "app/SceneParts.h"
#include "board/ZorvanContainer.h"
#include "platform/AccessibleTree.h"
#include "scene/ATControl.h"
#include "scene/FocusChain.h"

class AccessibleScene {
 public:
  // The scene whose buttons and board are described, borrowed from the dialog.
  void SetScene(const SceneParts* parts) { parts_ = parts; }

  // The stops of focus in reading order, the focus where a screen reader has it.
  std::vector<platform::AccessibleNode> Describe(const FocusChain& focus) const;
  // The stop an id names among the active screen's; null for none.
  ATControl* ControlOf(int id, const FocusChain& focus) const;
  // The peg an id names, or -1.
  static int32_t PegOf(int id);
  // The id of a button's node.
  static int IdOf(const SceneButton& button);

 private:
  int IdOf(const ATControl* control) const;
  platform::AccessibleNode DescribeBoard(const FocusChain& focus) const;

  const SceneParts* parts_ = nullptr;
};

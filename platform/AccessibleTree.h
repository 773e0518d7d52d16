// What the window shows, described for assistive technology without any toolkit's types: the
// dialog builds the tree, a host exposes it (on GTK through ATK) and sends actions back by id.
#pragma once

#include <string>
#include <vector>

#include "platform/Rect.h"

namespace platform {

enum class AccessibleRole { PushButton, Panel, ListItem };

struct AccessibleNode {
  // Stable for the lifetime of the thing it stands for, so a host can keep one object per node
  // across trees; unique within a tree.
  int id = 0;
  AccessibleRole role = AccessibleRole::PushButton;
  std::u16string name;
  Rect rect;  // client coordinates
  bool focusable = false;
  bool focused = false;
  // Whether the host offers the activate action, which comes back as OnAccessibleAction(id).
  bool activatable = false;
  std::vector<AccessibleNode> children;
};

}  // namespace platform

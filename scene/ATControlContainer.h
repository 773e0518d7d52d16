// A control that paints its children over itself and passes every mouse message to all of them.
#pragma once

#include <memory>
#include <vector>

#include "scene/ATControl.h"

class ATControlContainer : public ATControl {
 public:
  using MouseOperation = void (ATControl::*)(ATMouseEventArgs*);

  explicit ATControlContainer(const Rect& rect);
  ~ATControlContainer() override;

  // Paint and input order: a later child is drawn over an earlier one.
  // Owned children come through AddChild; shared children (one control on several screens)
  // through AddSharedChild, owned by whoever made them.
  const std::vector<ATControl*>& Children() const { return children_; }
  void AddChild(std::unique_ptr<ATControl> child);
  void AddSharedChild(ATControl* child);
  // Destroys every owned child and empties the list.
  void ClearChildren();
  void ForEachChild(ATMouseEventArgs* args, MouseOperation operation);

  void Paint(ATPaintEventArgs* args) override;
  void OnMouseDown(ATMouseEventArgs* args) override;
  void OnMouseMove(ATMouseEventArgs* args) override;
  void OnMouseUp(ATMouseEventArgs* args) override;

 private:
  std::vector<ATControl*> children_;
  std::vector<std::unique_ptr<ATControl>> owned_;
};

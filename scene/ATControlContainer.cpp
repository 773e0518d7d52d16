// Container painting, child origins and mouse forwarding.
#include "scene/ATControlContainer.h"

ATControlContainer::ATControlContainer(const Rect& rect) : ATControl(rect) {}

ATControlContainer::~ATControlContainer() { ClearChildren(); }

void ATControlContainer::AddChild(std::unique_ptr<ATControl> child) {
  children_.push_back(child.get());
  owned_.push_back(std::move(child));
}

void ATControlContainer::AddSharedChild(ATControl* child) { children_.push_back(child); }

void ATControlContainer::ClearChildren() {
  for (auto& child : owned_) child.reset();
  owned_.clear();
  children_.clear();
}

void ATControlContainer::ForEachChild(ATMouseEventArgs* args, MouseOperation operation) {
  // By index, so the walk stays valid if a handler changes the list.
  for (size_t i = 0; i < children_.size(); ++i) (children_[i]->*operation)(args);
}

void ATControlContainer::Paint(ATPaintEventArgs* args) {
  if (!IntersectsRect(args->ClipRect)) return;
  ATControl::Paint(args);
  const Rect savedClip = args->ClipRect;
  // The background fill covered the whole container, so every child inside must repaint.
  if (DrawBackground) args->ClipRect = AbsoluteRect();
  for (ATControl* child : children_) {
    child->OriginX = Left + OriginX;
    child->OriginY = Top + OriginY;
    child->Paint(args);
  }
  args->ClipRect = savedClip;
}

void ATControlContainer::OnMouseDown(ATMouseEventArgs* args) {
  ATControl::OnMouseDown(args);
  ForEachChild(args, &ATControl::OnMouseDown);
}

void ATControlContainer::OnMouseMove(ATMouseEventArgs* args) {
  ATControl::OnMouseMove(args);
  ForEachChild(args, &ATControl::OnMouseMove);
}

void ATControlContainer::OnMouseUp(ATMouseEventArgs* args) {
  ATControl::OnMouseUp(args);
  ForEachChild(args, &ATControl::OnMouseUp);
}

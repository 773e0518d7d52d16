// The focus, the hover faces and the ring behind FocusLooks.h.
#include "app/FocusLooks.h"

#include <utility>

namespace {

// A one-pixel outline just inside rect.
void Outline(platform::DrawingContext& dc, const Rect& r, Colour colour) {
  dc.FillRect(Rect{r.left, r.top, r.right, r.top + 1}, colour);
  dc.FillRect(Rect{r.left, r.bottom - 1, r.right, r.bottom}, colour);
  dc.FillRect(Rect{r.left, r.top, r.left + 1, r.bottom}, colour);
  dc.FillRect(Rect{r.right - 1, r.top, r.right, r.bottom}, colour);
}

Rect Inflate(const Rect& r, int32_t by) {
  return Rect{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// The ring's two lines stand just outside the control, so they never cross its text; the level
// buttons' columns stand kRingWidth apart, so a ring there touches neither face.
constexpr int32_t kRingWidth = 2;

}  // namespace

void FocusLooks::SetFaces(ATImage* normal, ATImage* hover, const ATControl* ownMark) {
  normal_ = normal;
  hover_ = hover;
  ownMark_ = ownMark;
}

void FocusLooks::Enter(std::vector<ATControl*> stops, ATControl* tabOnly, const ATControl* first) {
  chain_.SetStops(std::move(stops), tabOnly);
  chain_.Focus(first, keyboardLast_);
}

void FocusLooks::UseKeys() {
  if (keyboardLast_) return;
  keyboardLast_ = true;
  RefreshLooks();
}

void FocusLooks::UsePointer() {
  if (!keyboardLast_) return;
  keyboardLast_ = false;
  RefreshLooks();
}

void FocusLooks::Changed(const ATControl* before) {
  const ATControl* after = chain_.Focused();
  if (after == before) return;
  // The ring stands round the control, so its repaint takes in the ring's width.
  if (before != nullptr) host_->Invalidate(Inflate(before->AbsoluteRect(), kRingWidth));
  if (after != nullptr) host_->Invalidate(Inflate(after->AbsoluteRect(), kRingWidth));
  RefreshLooks();
}

ATImageControl* FocusLooks::TextButton(ATControl* control) const {
  if (control == nullptr || control == ownMark_) return nullptr;
  auto* button = static_cast<ATImageControl*>(control);
  return button->Image == normal_ || button->Image == hover_ ? button : nullptr;
}

void FocusLooks::RefreshLooks() {
  const ATControl* focused = chain_.Focused();
  for (ATControl* stop : chain_.Stops()) {
    ATImageControl* button = TextButton(stop);
    if (button == nullptr) continue;
    const bool hovered = keyboardLast_ ? stop == focused : stop->Hovered;
    if (hovered && button->Image != hover_) ShowHover(button);
    if (!hovered && button->Image != normal_) ShowNormal(button);
  }
}

void FocusLooks::Leave() {
  if (!keyboardLast_) return;
  if (ATImageControl* button = TextButton(chain_.Focused())) ShowNormal(button);
}

void FocusLooks::ShowHover(ATImageControl* button) {
  button->Image = hover_;
  host_->Invalidate(button->AbsoluteRect());
}

void FocusLooks::ShowNormal(ATImageControl* button) {
  button->Image = normal_;
  host_->Invalidate(button->AbsoluteRect());
}

void FocusLooks::PaintRing(platform::DrawingContext& dc, const Look& look) const {
  const ATControl* focused = chain_.Focused();
  if (focused == nullptr || focused == ownMark_) return;
  const Rect r = focused->AbsoluteRect();
  Outline(dc, Inflate(r, kRingWidth), look.ringOuter);
  Outline(dc, Inflate(r, kRingWidth - 1), look.ringInner);
}

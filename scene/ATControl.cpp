// Control geometry, painting and the hover/press/click state machine.
#include "scene/ATControl.h"

#include "platform/DrawingContext.h"

// Everything is measured in client coordinates: the rectangle is kept relative to the parent, and
// the origin the parent wrote at its last paint is added before a hit test, fill or text. The
// mouse methods store local coordinates first, then hit-test, then update Hovered and Pressed and
// raise their lists, so a left press and a later release inside end in OnClick.
ATControl::ATControl(const Rect& rect)
    : Left(rect.left), Top(rect.top), Right(rect.right), Bottom(rect.bottom) {}

// Members go in reverse order: Text first, then the lists from Click back to Painted.
ATControl::~ATControl() = default;

Rect ATControl::AbsoluteRect() const {
  return Rect{Left + OriginX, Top + OriginY, Right + OriginX, Bottom + OriginY};
}

bool ATControl::IntersectsRect(const Rect& rect) const {
  return !IntersectRect(AbsoluteRect(), rect).IsEmpty();
}

bool ATControl::HitTest(int32_t x, int32_t y) const { return PtInRect(AbsoluteRect(), x, y); }

void ATControl::Paint(ATPaintEventArgs* args) {
  if (!IntersectsRect(args->ClipRect)) return;
  PaintBackground(args->DC);
  PaintText(args->DC);
  FinishPaint(args);
}

void ATControl::PaintBackground(platform::DrawingContext* dc) {
  if (DrawBackground) dc->FillRect(AbsoluteRect(), BackColor);
}

void ATControl::FinishPaint(ATPaintEventArgs* args) {
  args->Bounds = AbsoluteRect();
  Raise(Painted, this, args);
}

void ATControl::PaintText(platform::DrawingContext* dc) {
  if (Text.empty()) return;
  const platform::Font* previous = nullptr;
  if (Font != nullptr) previous = dc->SelectFont(Font);
  dc->SetTextColor(TextColor);
  dc->DrawText(Text, AbsoluteRect(), TextFormat);
  // Puts back the context's earlier font, so that a later control with a null Font does not
  // inherit this one.
  if (Font != nullptr) dc->SelectFont(previous);
}

void ATControl::SetLocalCoordinates(ATMouseEventArgs* args) const {
  // With Left 10, OriginX 100 and X 115, LocalX is 5.
  args->LocalX = args->X - (Left + OriginX);
  args->LocalY = args->Y - (Top + OriginY);
}

void ATControl::OnMouseDown(ATMouseEventArgs* args) {
  SetLocalCoordinates(args);
  if (!HitTest(args->X, args->Y)) return;
  Raise(MouseDown, this, args);
  if (args->Flags & kMouseLeftButton) Pressed = true;
}

void ATControl::OnMouseMove(ATMouseEventArgs* args) {
  SetLocalCoordinates(args);
  if (HitTest(args->X, args->Y)) {
    if (!Hovered) {
      // Set before the event, so a MouseEnter handler already finds the control hovered.
      Hovered = true;
      OnMouseEnter(args);
    }
    Raise(MouseMove, this, args);
  } else if (Hovered) {
    Hovered = false;
    OnMouseLeave(args);
  }
}

void ATControl::OnMouseUp(ATMouseEventArgs* args) {
  SetLocalCoordinates(args);
  if (!HitTest(args->X, args->Y)) return;
  Raise(MouseUp, this, args);
  // Any button's release clicks a pressed control.
  if (Pressed) {
    // Cleared first, so a Click handler finds the control released.
    Pressed = false;
    OnClick(args);
  }
}

void ATControl::OnMouseEnter(ATMouseEventArgs* args) { Raise(MouseEnter, this, args); }

void ATControl::OnMouseLeave(ATMouseEventArgs* args) {
  Raise(MouseLeave, this, args);
  // A press does not survive the pointer leaving: pressing, dragging out, coming back and
  // releasing gives MouseUp but no Click.
  Pressed = false;
}

void ATControl::OnClick(ATMouseEventArgs* args) { Raise(Click, this, args); }

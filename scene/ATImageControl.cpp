// Painting an image control: background, picture, then text over it.
#include "scene/ATImageControl.h"

ATImageControl::ATImageControl(const Rect& rect, ATImage* image) : ATControl(rect), Image(image) {}

void ATImageControl::Paint(ATPaintEventArgs* args) {
  if (!IntersectsRect(args->ClipRect)) return;
  PaintBackground(args->DC);
  if (Image != nullptr) Image->Draw(args->DC, AbsoluteRect());
  PaintText(args->DC);
  FinishPaint(args);
}

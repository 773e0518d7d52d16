// Disk pieces and their colours.
#include "board/DiskControl.h"

#include "board/Palette.h"
#include "platform/DrawingContext.h"

// Maps a piece's index to its shared colour and paints a piece as the base control does, with an
// optional one-pixel frame laid over it.
Colour PieceColour(int32_t index) { return ToColour(facts::DiskColour(index + 1)); }

DiskControl::DiskControl() : ATControl(Rect{}) {}

void DiskControl::Paint(ATPaintEventArgs* args) {
  ATControl::Paint(args);
  if (!Edge || !IntersectsRect(args->ClipRect)) return;
  const Rect r = AbsoluteRect();
  platform::DrawingContext& dc = *args->DC;
  dc.FillRect(Rect{r.left, r.top, r.right, r.top + 1}, *Edge);
  // Right and bottom are exclusive, so a bottom of 20 puts this line on row 19.
  dc.FillRect(Rect{r.left, r.bottom - 1, r.right, r.bottom}, *Edge);
  dc.FillRect(Rect{r.left, r.top, r.left + 1, r.bottom}, *Edge);
  dc.FillRect(Rect{r.right - 1, r.top, r.right, r.bottom}, *Edge);
}

// Board geometry, peg painting, drag and drop of the top disks, and playback of planned moves.
#include "board/ZorvanContainer.h"

#include <utility>

#include "platform/DrawingContext.h"

namespace {

constexpr int kPegWidth = 7;

}  // namespace

ZorvanContainer::ZorvanContainer(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                 RepaintRequest requestRepaint)
    : ATControlContainer(Rect{left, top, right, bottom}),
      RequestRepaint(std::move(requestRepaint)) {}

void ZorvanContainer::StartGame(int32_t n) {
  DraggedDisk = nullptr;
  DragFromPeg = -1;
  heldDisk_ = nullptr;
  heldFromPeg_ = -1;
  keyPeg_ = 0;
  history_.Clear();
  movesMade_ = 0;
  // The old queue belongs to the old position; playing it on the new one would be nonsense.
  MoveQueue.clear();
  AutoSolving = false;
  State = std::make_unique<PuzzleState>();
  State->Reset(n);
  ClearChildren();
  std::vector<std::unique_ptr<DiskControl>> pieces;
  Disks.assign(static_cast<size_t>(n), nullptr);
  for (int32_t i = 0; i < n; ++i) {
    auto piece = std::make_unique<DiskControl>();
    piece->BackColor = DiskColour(i);
    piece->DrawBackground = true;
    piece->Edge = look_->diskEdge;
    Disks[i] = piece.get();
    pieces.push_back(std::move(piece));
  }
  // Largest first, so smaller pieces paint over larger ones.
  for (int32_t i = n - 1; i >= 0; --i) AddChild(std::move(pieces[i]));
  PlaceDisks();
}

void ZorvanContainer::UpdateMetrics() {
  const int32_t w = Right - Left;
  const int32_t h = Bottom - Top;
  const int32_t n = State->DiskCount;
  UnitWidth = w / (3 * n);
  DiskHeight = ((3 * h) / 4) / n;
  PegBase[0] = Point{w / 6, (7 * h) / 8};
  PegBase[1] = Point{w / 2, (7 * h) / 8};
  PegBase[2] = Point{(5 * w) / 6, (7 * h) / 8};
}

void ZorvanContainer::PlaceDisks() {
  UpdateMetrics();
  const int32_t n = State->DiskCount;
  for (int32_t peg = 0; peg < kPegCount; ++peg) {
    const int32_t x = PegBase[peg].x;
    int32_t y = PegBase[peg].y;
    for (int32_t slot = 0; slot < n && State->Pegs[peg][slot] != 0; ++slot) {
      const int32_t size = State->Pegs[peg][slot];
      DiskControl* piece = Disks[size - 1];
      piece->Height = DiskHeight;
      piece->CenterX = x;
      piece->Width = size * UnitWidth;
      piece->CenterY = y - DiskHeight / 2;
      // Halves truncate: odd sizes leave a one-pixel gap between stacked pieces.
      piece->Left = x - piece->Width / 2;
      piece->Top = y - 2 * (DiskHeight / 2);
      piece->Right = x + piece->Width / 2;
      piece->Bottom = y;
      y -= DiskHeight;
    }
  }
  if (heldDisk_ != nullptr) PlaceHeldDisk();
}

void ZorvanContainer::InvalidateBoard() {
  if (RequestRepaint) RequestRepaint(AbsoluteRect());
}

void ZorvanContainer::InvalidateArea(const Rect& rect) {
  const Rect area = IntersectRect(rect, AbsoluteRect());
  if (RequestRepaint && !area.IsEmpty()) RequestRepaint(area);
}

ZorvanContainer::Interaction ZorvanContainer::CurrentInteraction() const {
  if (AutoSolving) return Interaction::Playback;
  if (DraggedDisk != nullptr) return Interaction::MouseDrag;
  if (heldDisk_ != nullptr) return Interaction::KeyLift;
  return Interaction::Idle;
}

void ZorvanContainer::StartAutoSolve() {
  CancelHeld();
  history_.Clear();
  AutoSolving = true;
  MoveQueue.clear();
  State->Solve(MoveQueue);
}

bool ZorvanContainer::StepAutoSolve() {
  if (!AutoSolving) return false;
  if (MoveQueue.empty()) {
    AutoSolving = false;
    return false;
  }
  const PegMove next = MoveQueue.front();
  State->Move(next.FromPeg, next.ToPeg);
  ++movesMade_;
  MoveQueue.pop_front();
  return true;
}

int32_t ZorvanContainer::ColumnAt(int32_t x) const {
  const int32_t column = (x - (Left + OriginX)) / ((Right - Left) / 3);
  return column >= 0 && column < kPegCount ? column : -1;
}

void ZorvanContainer::PaintPegs(platform::DrawingContext* dc) const {
  const int32_t h = Bottom - Top;
  // The lines stop at 7 * (h / 8), a few pixels above the disks' base.
  const int32_t top = Top + OriginY + h / 8;
  const int32_t bottom = Top + OriginY + 7 * (h / 8);
  const platform::Pen previous = dc->SelectPen(platform::Pen{kPegWidth, look_->peg});
  for (const Point& base : PegBase) {
    const int32_t x = Left + OriginX + base.x;
    dc->MoveTo(x, top);
    dc->LineTo(x, bottom);
  }
  dc->SelectPen(previous);
}

void ZorvanContainer::SetLook(const Look& look) {
  look_ = &look;
  for (DiskControl* piece : Disks) piece->Edge = look.diskEdge;
}

void ZorvanContainer::Paint(ATPaintEventArgs* args) {
  if (IntersectsRect(args->ClipRect)) {
    PaintPegs(args->DC);
    if (markerVisible_) PaintMarker(args->DC);
  }
  ATControlContainer::Paint(args);
}

void ZorvanContainer::OnMouseDown(ATMouseEventArgs* args) {
  // The hand takes over from the keys.
  CancelLift();
  // Any button picks: the window passes right presses here too. A second button pressed during
  // a drag picks nothing: the first drag goes on.
  if (!Children().empty() && CurrentInteraction() == Interaction::Idle) {
    const int32_t column = ColumnAt(args->X);
    const int32_t top = column < 0 ? 0 : State->TopDisk(column);
    if (top != 0 && PtInRect(Disks[top - 1]->AbsoluteRect(), args->X, args->Y)) {
      DraggedDisk = Disks[top - 1];
      DragFromPeg = column;
      LastMouseX = args->X;
      LastMouseY = args->Y;
    }
  }
  ATControlContainer::OnMouseDown(args);
}

void ZorvanContainer::OnMouseMove(ATMouseEventArgs* args) {
  if (DraggedDisk != nullptr) {
    const Rect before = DraggedDisk->AbsoluteRect();
    const int32_t dx = args->X - LastMouseX;
    const int32_t dy = args->Y - LastMouseY;
    DraggedDisk->Left += dx;
    DraggedDisk->Right += dx;
    DraggedDisk->Top += dy;
    DraggedDisk->Bottom += dy;
    LastMouseX = args->X;
    LastMouseY = args->Y;
    // Only where the piece was and where it is now change; a step repaints those, not the board.
    InvalidateArea(before);
    InvalidateArea(DraggedDisk->AbsoluteRect());
  }
  // Leaving the board ends the drag through OnMouseLeave.
  ATControlContainer::OnMouseMove(args);
}

void ZorvanContainer::OnMouseUp(ATMouseEventArgs* args) {
  ATControlContainer::OnMouseUp(args);
  if (DraggedDisk == nullptr) return;
  // The drop target is the column under the pointer, wherever the piece is drawn.
  const int32_t column = ColumnAt(args->X);
  if (column >= 0 && column != DragFromPeg && State->CanMove(DragFromPeg, column)) {
    PlayerMove(DragFromPeg, column);
  }
  DragFromPeg = -1;
  EndDrag();
}

void ZorvanContainer::OnMouseLeave(ATMouseEventArgs* args) {
  ATControlContainer::OnMouseLeave(args);
  // DragFromPeg keeps its value until the next drop or game; nothing reads it meanwhile.
  if (DraggedDisk != nullptr) EndDrag();
}

void ZorvanContainer::CancelHeld() {
  CancelLift();
  if (DraggedDisk != nullptr) {
    DragFromPeg = -1;
    EndDrag();
  }
}

void ZorvanContainer::EndDrag() {
  PlaceDisks();
  InvalidateBoard();
  DraggedDisk = nullptr;
}

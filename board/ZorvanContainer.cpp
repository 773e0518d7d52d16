// The board as a control: its geometry, the pieces placed from what the play says, the pegs and
// the keys' marker painted, and the pointer's messages turned into the play's operations.
#include "board/ZorvanContainer.h"

#include <memory>
#include <utility>
#include <vector>

#include "board/Palette.h"
#include "platform/DrawingContext.h"
#include "platform/MouseFlags.h"

namespace {

constexpr int kPegWidth = 7;
// The separator's yellow: the keys' mark wears the game screen's one accent colour.
constexpr Colour kMarkerColour = ToColour(facts::kSeparatorYellow);
constexpr Colour kMarkerEdge = Rgb(0, 0, 0);
constexpr int32_t kMarkerHalfWidth = 22;
// Below the pegs' base, in the strip the disks never reach.
constexpr int32_t kMarkerGap = 6;
constexpr int32_t kMarkerHeight = 8;

// The flag of the button that holds a mouse drag.
int32_t ButtonOf(Holder holder) {
  return holder == Holder::LeftButton ? kMouseLeftButton : kMouseRightButton;
}

}  // namespace

ZorvanContainer::ZorvanContainer(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                 RepaintRequest requestRepaint)
    : ATControlContainer(Rect{left, top, right, bottom}),
      RequestRepaint(std::move(requestRepaint)) {}

void ZorvanContainer::StartGame(int32_t n) {
  NewGame(n);
  ClearChildren();
  std::vector<std::unique_ptr<DiskControl>> pieces;
  Disks.assign(static_cast<size_t>(n), nullptr);
  for (int32_t i = 0; i < n; ++i) {
    auto piece = std::make_unique<DiskControl>();
    piece->BackColor = PieceColour(i);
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
  if (InHand().ByKeys()) PlaceHeldDisk();
}

void ZorvanContainer::PlaceHeldDisk() {
  const int32_t x = PegBase[static_cast<size_t>(KeyPeg())].x;
  DiskControl* piece = DraggedDisk();
  piece->CenterX = x;
  piece->CenterY = DiskHeight / 2;
  piece->Left = x - piece->Width / 2;
  piece->Right = x + piece->Width / 2;
  piece->Top = 0;
  piece->Bottom = 2 * (DiskHeight / 2);
}

DiskControl* ZorvanContainer::DraggedDisk() const {
  return InHand().Empty() ? nullptr : Disks[static_cast<size_t>(InHand().Size - 1)];
}

void ZorvanContainer::ShowPosition() {
  PlaceDisks();
  InvalidateBoard();
}

void ZorvanContainer::ShowChosenPeg() {
  if (InHand().ByKeys()) PlaceHeldDisk();
  InvalidateBoard();
}

void ZorvanContainer::InvalidateBoard() {
  if (RequestRepaint) RequestRepaint(AbsoluteRect());
}

void ZorvanContainer::InvalidateArea(const Rect& rect) {
  const Rect area = IntersectRect(rect, AbsoluteRect());
  if (RequestRepaint && !area.IsEmpty()) RequestRepaint(area);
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

void ZorvanContainer::PaintMarker(platform::DrawingContext* dc) const {
  const Point& base = PegBase[static_cast<size_t>(KeyPeg())];
  const int32_t x = Left + OriginX + base.x;
  const int32_t top = Top + OriginY + base.y + kMarkerGap;
  const Rect marker{x - kMarkerHalfWidth, top, x + kMarkerHalfWidth, top + kMarkerHeight};
  dc->FillRect(marker, kMarkerEdge);
  dc->FillRect(Rect{marker.left + 1, marker.top + 1, marker.right - 1, marker.bottom - 1},
               kMarkerColour);
}

void ZorvanContainer::Paint(ATPaintEventArgs* args) {
  if (IntersectsRect(args->ClipRect)) {
    PaintPegs(args->DC);
    if (markerVisible_) PaintMarker(args->DC);
  }
  ATControlContainer::Paint(args);
}

void ZorvanContainer::ShowMarker(bool visible) {
  if (markerVisible_ == visible) return;
  markerVisible_ = visible;
  InvalidateBoard();
}

void ZorvanContainer::OnMouseDown(ATMouseEventArgs* args) {
  const int32_t pressed = args->Flags & ~buttons_ & (kMouseLeftButton | kMouseRightButton);
  buttons_ = args->Flags;
  // The hand takes over from the keys.
  Report(PutBackLift(Outcome::Why::MouseTookOver));
  // Any button picks: the window passes right presses here too. A second button pressed during
  // a drag picks nothing: the first drag goes on, for as long as its own button is held.
  const Interaction now = CurrentInteraction();
  if (!Children().empty() && (now == Interaction::Idle || now == Interaction::Playback)) {
    const int32_t column = ColumnAt(args->X);
    const int32_t top = column < 0 ? 0 : State->TopDisk(column);
    const bool onTopDisk = top != 0 && PtInRect(Disks[top - 1]->AbsoluteRect(), args->X, args->Y);
    // A player reaching for a disk while the solver plays hears why nothing comes of it.
    if (onTopDisk && now == Interaction::Playback) {
      Report(Outcome{Outcome::Kind::Busy, Outcome::Why::Playback});
    } else if (onTopDisk) {
      LastMouseX = args->X;
      LastMouseY = args->Y;
      const bool right =
          pressed == kMouseRightButton || (pressed == 0 && (args->Flags & kMouseLeftButton) == 0);
      Report(Take(column, right ? Holder::RightButton : Holder::LeftButton));
    }
  }
  ATControlContainer::OnMouseDown(args);
}

void ZorvanContainer::OnMouseMove(ATMouseEventArgs* args) {
  buttons_ = args->Flags;
  // A drag lives as long as its button: a release that went elsewhere ends it here.
  if (InHand().ByMouse() && (args->Flags & ButtonOf(InHand().By)) == 0) {
    Report(PutBack(Outcome::Why::ButtonUp));
  }
  if (InHand().ByMouse()) {
    DiskControl* piece = DraggedDisk();
    const Rect before = piece->AbsoluteRect();
    const int32_t dx = args->X - LastMouseX;
    const int32_t dy = args->Y - LastMouseY;
    piece->Left += dx;
    piece->Right += dx;
    piece->Top += dy;
    piece->Bottom += dy;
    LastMouseX = args->X;
    LastMouseY = args->Y;
    // Only where the piece was and where it is now change; a step repaints those, not the board.
    InvalidateArea(before);
    InvalidateArea(piece->AbsoluteRect());
  }
  // Leaving the board ends the drag through OnMouseLeave.
  ATControlContainer::OnMouseMove(args);
}

void ZorvanContainer::OnMouseUp(ATMouseEventArgs* args) {
  buttons_ = args->Flags;
  ATControlContainer::OnMouseUp(args);
  // The release of another button leaves the drag to its own.
  if (!InHand().ByMouse() || (args->Flags & ButtonOf(InHand().By)) != 0) return;
  // The drop target is the column under the pointer, wherever the piece is drawn.
  Report(DropOn(ColumnAt(args->X)));
}

void ZorvanContainer::OnMouseLeave(ATMouseEventArgs* args) {
  ATControlContainer::OnMouseLeave(args);
  if (InHand().ByMouse()) Report(PutBack(Outcome::Why::LeftBoard));
}

Outcome ZorvanContainer::LoseGrab() {
  buttons_ = 0;
  if (!InHand().ByMouse()) return Outcome{};
  return PutBack(Outcome::Why::GrabLost);
}

void ZorvanContainer::Report(const Outcome& outcome) const {
  if (outcome.kind != Outcome::Kind::Nothing && ReportOutcome) ReportOutcome(outcome);
}

// Playing the board from the keyboard: the chosen peg and its marker, lifting, carrying and
// dropping a disk, taking a move back, and the solved position.
#include <algorithm>
#include <optional>

#include "board/Palette.h"
#include "board/ZorvanContainer.h"
#include "platform/DrawingContext.h"

namespace {

// The separator's yellow: the keys' mark wears the game screen's one accent colour.
constexpr Colour kMarkerColour = ToColour(facts::kSeparatorYellow);
constexpr Colour kMarkerEdge = Rgb(0, 0, 0);
constexpr int32_t kMarkerHalfWidth = 22;
// Below the pegs' base, in the strip the disks never reach.
constexpr int32_t kMarkerGap = 6;
constexpr int32_t kMarkerHeight = 8;

}  // namespace

void ZorvanContainer::ShowMarker(bool visible) {
  if (markerVisible_ == visible) return;
  markerVisible_ = visible;
  InvalidateBoard();
}

Outcome ZorvanContainer::ChoosePeg(int32_t peg) {
  if (peg < 0 || peg >= kPegCount) return Outcome{};
  Outcome chosen;
  if (peg == keyPeg_) {
    chosen.kind = Outcome::Kind::PegChosen;
    chosen.to = peg;
  }
  keyPeg_ = peg;
  if (hand_.ByKeys()) PlaceHeldDisk();
  InvalidateBoard();
  return chosen;
}

Outcome ZorvanContainer::StepPeg(int32_t delta) {
  return ChoosePeg(std::clamp(keyPeg_ + delta, 0, kPegCount - 1));
}

Outcome ZorvanContainer::LiftOrDrop() {
  const Interaction now = CurrentInteraction();
  if (now == Interaction::Playback || now == Interaction::MouseDrag) {
    return Outcome{Outcome::Kind::Busy,
                   now == Interaction::Playback ? Outcome::Why::Playback : Outcome::Why::Holding};
  }
  if (now == Interaction::KeyLift) return DropOn(keyPeg_);
  if (State->TopDisk(keyPeg_) == 0) {
    Outcome empty{Outcome::Kind::NothingToLift};
    empty.from = keyPeg_;
    return empty;
  }
  const Outcome lifted = Take(keyPeg_, Holder::Keys);
  PlaceHeldDisk();
  InvalidateBoard();
  return lifted;
}

Outcome ZorvanContainer::Undo() {
  // A held disk would land on the position the undo leaves, not the one it was lifted from.
  const Interaction now = CurrentInteraction();
  if (now != Interaction::Idle) {
    return Outcome{Outcome::Kind::Busy,
                   now == Interaction::Playback ? Outcome::Why::Playback : Outcome::Why::Holding};
  }
  const std::optional<PegMove> back = history_.TakeBack();
  if (!back) return Outcome{Outcome::Kind::NothingToUndo};
  State->Move(back->FromPeg, back->ToPeg);
  --movesMade_;
  PlaceDisks();
  InvalidateBoard();
  Outcome undone{Outcome::Kind::Undone};
  undone.disk = State->TopDisk(back->ToPeg);
  undone.from = back->FromPeg;
  undone.to = back->ToPeg;
  return undone;
}

bool ZorvanContainer::IsSolved() const {
  const int32_t n = State->DiskCount;
  return n > 0 && State->Pegs[kGoalPeg][static_cast<size_t>(n - 1)] != 0;
}

void ZorvanContainer::PlayerMove(int32_t fromPeg, int32_t toPeg) {
  if (!State->Move(fromPeg, toPeg)) return;
  history_.Record(PegMove{fromPeg, toPeg});
  ++movesMade_;
}

void ZorvanContainer::PlaceHeldDisk() {
  const int32_t x = PegBase[static_cast<size_t>(keyPeg_)].x;
  DiskControl* piece = hand_.DraggedDisk;
  piece->CenterX = x;
  piece->CenterY = DiskHeight / 2;
  piece->Left = x - piece->Width / 2;
  piece->Right = x + piece->Width / 2;
  piece->Top = 0;
  piece->Bottom = 2 * (DiskHeight / 2);
}

void ZorvanContainer::PaintMarker(platform::DrawingContext* dc) const {
  const Point& base = PegBase[static_cast<size_t>(keyPeg_)];
  const int32_t x = Left + OriginX + base.x;
  const int32_t top = Top + OriginY + base.y + kMarkerGap;
  const Rect marker{x - kMarkerHalfWidth, top, x + kMarkerHalfWidth, top + kMarkerHeight};
  dc->FillRect(marker, kMarkerEdge);
  dc->FillRect(Rect{marker.left + 1, marker.top + 1, marker.right - 1, marker.bottom - 1},
               kMarkerColour);
}

// Playing the board from the keyboard: the chosen peg and its marker, lifting, carrying and
// dropping a disk, taking a move back, and the solved position.
#include <algorithm>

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

void ZorvanContainer::ChoosePeg(int32_t peg) {
  if (peg < 0 || peg >= kPegCount) return;
  keyPeg_ = peg;
  if (heldDisk_ != nullptr) PlaceHeldDisk();
  InvalidateBoard();
}

void ZorvanContainer::StepPeg(int32_t delta) {
  ChoosePeg(std::clamp(keyPeg_ + delta, 0, kPegCount - 1));
}

ZorvanContainer::KeyResult ZorvanContainer::LiftOrDrop() {
  const Interaction now = CurrentInteraction();
  if (now != Interaction::Idle && now != Interaction::KeyLift) return KeyResult::Ignored;
  if (now == Interaction::Idle) {
    const int32_t top = State->TopDisk(keyPeg_);
    if (top == 0) return KeyResult::Ignored;
    heldDisk_ = Disks[static_cast<size_t>(top - 1)];
    heldFromPeg_ = keyPeg_;
    PlaceHeldDisk();
    InvalidateBoard();
    return KeyResult::Lifted;
  }
  KeyResult result = KeyResult::PutBack;
  if (keyPeg_ != heldFromPeg_) {
    result = State->CanMove(heldFromPeg_, keyPeg_) ? KeyResult::Moved : KeyResult::Refused;
    if (result == KeyResult::Moved) PlayerMove(heldFromPeg_, keyPeg_);
  }
  CancelLift();
  return result;
}

void ZorvanContainer::CancelLift() {
  if (heldDisk_ == nullptr) return;
  heldDisk_ = nullptr;
  heldFromPeg_ = -1;
  PlaceDisks();
  InvalidateBoard();
}

std::optional<PegMove> ZorvanContainer::UndoMove() {
  // A held disk would land on the position the undo leaves, not the one it was lifted from.
  if (CurrentInteraction() != Interaction::Idle) return std::nullopt;
  const std::optional<PegMove> back = history_.TakeBack();
  if (!back) return std::nullopt;
  State->Move(back->FromPeg, back->ToPeg);
  --movesMade_;
  PlaceDisks();
  InvalidateBoard();
  return back;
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
  heldDisk_->CenterX = x;
  heldDisk_->CenterY = DiskHeight / 2;
  heldDisk_->Left = x - heldDisk_->Width / 2;
  heldDisk_->Right = x + heldDisk_->Width / 2;
  heldDisk_->Top = 0;
  heldDisk_->Bottom = 2 * (DiskHeight / 2);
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

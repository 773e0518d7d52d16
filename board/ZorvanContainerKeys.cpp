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
  if (MarkerVisible == visible) return;
  MarkerVisible = visible;
  InvalidateBoard();
}

void ZorvanContainer::ChoosePeg(int32_t peg) {
  if (peg < 0 || peg >= kPegCount) return;
  KeyPeg = peg;
  if (HeldDisk != nullptr) PlaceHeldDisk();
  InvalidateBoard();
}

void ZorvanContainer::StepPeg(int32_t delta) {
  ChoosePeg(std::clamp(KeyPeg + delta, 0, kPegCount - 1));
}

ZorvanContainer::KeyResult ZorvanContainer::LiftOrDrop() {
  if (AutoSolving || DraggedDisk != nullptr) return KeyResult::Ignored;
  if (HeldDisk == nullptr) {
    const int32_t top = State->TopDisk(KeyPeg);
    if (top == 0) return KeyResult::Ignored;
    HeldDisk = Disks[static_cast<size_t>(top - 1)];
    HeldFromPeg = KeyPeg;
    PlaceHeldDisk();
    InvalidateBoard();
    return KeyResult::Lifted;
  }
  KeyResult result = KeyResult::PutBack;
  if (KeyPeg != HeldFromPeg) {
    result = State->CanMove(HeldFromPeg, KeyPeg) ? KeyResult::Moved : KeyResult::Refused;
    if (result == KeyResult::Moved) PlayerMove(HeldFromPeg, KeyPeg);
  }
  CancelLift();
  return result;
}

void ZorvanContainer::CancelLift() {
  if (HeldDisk == nullptr) return;
  HeldDisk = nullptr;
  HeldFromPeg = -1;
  PlaceDisks();
  InvalidateBoard();
}

bool ZorvanContainer::UndoMove() {
  if (AutoSolving) return false;
  const std::optional<PegMove> back = History.TakeBack();
  if (!back) return false;
  CancelLift();
  State->Move(back->FromPeg, back->ToPeg);
  PlaceDisks();
  InvalidateBoard();
  return true;
}

bool ZorvanContainer::IsSolved() const {
  const int32_t n = State->DiskCount;
  return n > 0 && State->Pegs[kGoalPeg][static_cast<size_t>(n - 1)] != 0;
}

void ZorvanContainer::PlayerMove(int32_t fromPeg, int32_t toPeg) {
  if (State->Move(fromPeg, toPeg)) History.Record(PegMove{fromPeg, toPeg});
}

void ZorvanContainer::PlaceHeldDisk() {
  const int32_t x = PegBase[static_cast<size_t>(KeyPeg)].x;
  HeldDisk->CenterX = x;
  HeldDisk->CenterY = DiskHeight / 2;
  HeldDisk->Left = x - HeldDisk->Width / 2;
  HeldDisk->Right = x + HeldDisk->Width / 2;
  HeldDisk->Top = 0;
  HeldDisk->Bottom = 2 * (DiskHeight / 2);
}

void ZorvanContainer::PaintMarker(platform::DrawingContext* dc) const {
  const Point& base = PegBase[static_cast<size_t>(KeyPeg)];
  const int32_t x = Left + OriginX + base.x;
  const int32_t top = Top + OriginY + base.y + kMarkerGap;
  const Rect marker{x - kMarkerHalfWidth, top, x + kMarkerHalfWidth, top + kMarkerHeight};
  dc->FillRect(marker, kMarkerEdge);
  dc->FillRect(Rect{marker.left + 1, marker.top + 1, marker.right - 1, marker.bottom - 1},
               kMarkerColour);
}

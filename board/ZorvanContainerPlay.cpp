// The play on the board, whichever input asks: the hand, the chosen peg, moves under the rule
// of a drag, undo, the solved position and the solver's playback. Each operation returns what
// came of it.
#include <algorithm>
#include <optional>
#include <vector>

#include "board/ZorvanContainer.h"

// Turns requests to lift, drop, undo and auto-solve into changes of State and answers them with an
// Outcome. Lifting only fills hand_: State keeps the disk on its source peg until DropOn has
// PlayerMove commit the move, so a put-back leaves State alone. Player moves go into history_,
// solver moves come from MoveQueue, and both count in movesMade_. CurrentInteraction ranks
// playback ahead of a held disk. After State changes, PlaceDisks and InvalidateBoard bring the
// pieces into line, which StepAutoSolve leaves to its caller.
ZorvanContainer::Interaction ZorvanContainer::CurrentInteraction() const {
  if (AutoSolving) return Interaction::Playback;
  if (hand_.ByMouse()) return Interaction::MouseDrag;
  if (hand_.ByKeys()) return Interaction::KeyLift;
  return Interaction::Idle;
}

std::vector<int32_t> ZorvanContainer::Standing(int32_t peg) const {
  std::vector<int32_t> disks;
  for (int32_t size : State->Pegs[static_cast<size_t>(peg)]) {
    if (size == 0) break;
    disks.push_back(size);
  }
  // The disk in hand is still its source peg's top in State, so it was pushed last: with 3, 2, 1
  // on the peg and 1 lifted, this returns 3, 2.
  if (!hand_.Empty() && peg == hand_.DragFromPeg) disks.pop_back();
  return disks;
}

bool ZorvanContainer::IsSolved() const {
  const int32_t n = State->DiskCount;
  // Pegs fill from slot 0 up, so slot n - 1 is taken only when all n disks stand there: for n = 3,
  // slot 2.
  return n > 0 && State->Pegs[kGoalPeg][static_cast<size_t>(n - 1)] != 0;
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
  // On the last peg a step of +1 clamps back to that peg, so ChoosePeg answers PegChosen.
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

Outcome ZorvanContainer::LoseGrab() {
  buttons_ = 0;
  if (!hand_.ByMouse()) return Outcome{};
  return PutBack(Outcome::Why::GrabLost);
}

Outcome ZorvanContainer::Take(int32_t peg, Holder holder) {
  const int32_t top = State->TopDisk(peg);
  // The peg must hold a disk: a top of 0 would index Disks at -1, so callers check before they
  // lift.
  hand_ = Hand{Disks[static_cast<size_t>(top - 1)], top, peg, holder};
  Outcome lifted{Outcome::Kind::Lifted};
  lifted.disk = top;
  lifted.from = peg;
  return lifted;
}

Outcome ZorvanContainer::DropOn(int32_t peg) {
  Outcome outcome{Outcome::Kind::PutBack};
  // Copied now because EmptyHand resets the hand before the outcome is returned.
  outcome.disk = hand_.Size;
  outcome.from = hand_.DragFromPeg;
  outcome.to = peg;
  if (peg < 0) {
    outcome.why = Outcome::Why::NoPeg;
  } else if (peg == hand_.DragFromPeg) {
    outcome.why = Outcome::Why::SamePeg;
  } else if (State->CanMove(hand_.DragFromPeg, peg)) {
    outcome.kind = Outcome::Kind::Dropped;
    PlayerMove(hand_.DragFromPeg, peg);
  } else {
    outcome.kind = Outcome::Kind::Refused;
    outcome.onto = State->TopDisk(peg);
  }
  EmptyHand();
  return outcome;
}

Outcome ZorvanContainer::PutBack(Outcome::Why why) {
  if (hand_.Empty()) return Outcome{};
  Outcome back{Outcome::Kind::PutBack, why};
  back.disk = hand_.Size;
  back.from = hand_.DragFromPeg;
  EmptyHand();
  return back;
}

Outcome ZorvanContainer::PutBackLift(Outcome::Why why) {
  return hand_.ByKeys() ? PutBack(why) : Outcome{};
}

void ZorvanContainer::EmptyHand() {
  // The hand empties before PlaceDisks runs, which would otherwise set a disk held by the keys
  // back above its chosen peg.
  hand_ = Hand{};
  PlaceDisks();
  InvalidateBoard();
}

void ZorvanContainer::PlayerMove(int32_t fromPeg, int32_t toPeg) {
  if (!State->Move(fromPeg, toPeg)) return;
  history_.Record(PegMove{fromPeg, toPeg});
  ++movesMade_;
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
  // The history hands the move over already reversed: one from 0 to 2 arrives as 2 to 0, and the
  // disk is then read off the top of peg 0.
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

void ZorvanContainer::StartAutoSolve() {
  PutBack(Outcome::Why::Playback);
  // Solver moves are not recorded, so older player moves would no longer fit the position once
  // playback has run.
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

Outcome ZorvanContainer::AutoSolve() {
  // A solved position has nothing to play, and a playback that plays nothing would never end
  // in words.
  const Outcome back = PutBack(Outcome::Why::Playback);
  Outcome started{IsSolved() ? Outcome::Kind::AlreadySolved : Outcome::Kind::PlaybackStarted};
  started.disk = back.disk;
  started.from = back.from;
  if (started.kind == Outcome::Kind::AlreadySolved) {
    StopPlayback();
  } else {
    // The put-back inside finds the hand already empty, which is why the disk is reported from the
    // one above.
    StartAutoSolve();
    started.moves = static_cast<int32_t>(MoveQueue.size());
  }
  return started;
}

Outcome ZorvanContainer::StepPlayback() {
  if (!AutoSolving) return Outcome{};
  // Copied before StepAutoSolve pops the move off the queue.
  const std::optional<PegMove> next =
      MoveQueue.empty() ? std::nullopt : std::optional<PegMove>(MoveQueue.front());
  if (!StepAutoSolve()) return Outcome{};
  PlaceDisks();
  InvalidateBoard();
  Outcome step{MoveQueue.empty() ? Outcome::Kind::PlaybackEnded : Outcome::Kind::PlaybackStep};
  step.from = next->FromPeg;
  step.to = next->ToPeg;
  step.disk = State->TopDisk(next->ToPeg);
  return step;
}

void ZorvanContainer::StopPlayback() {
  AutoSolving = false;
  MoveQueue.clear();
}

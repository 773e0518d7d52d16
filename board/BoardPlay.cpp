// The play on the board: what each operation decides about the position and the hand, and
// what came of it.
#include "board/BoardPlay.h"

#include <algorithm>
#include <optional>
#include <vector>

void BoardPlay::NewGame(int32_t n) {
  hand_ = Hand{};
  keyPeg_ = 0;
  history_.Clear();
  movesMade_ = 0;
  // The old queue belongs to the old position; playing it on the new one would be nonsense.
  MoveQueue.clear();
  AutoSolving = false;
  State = std::make_unique<PuzzleState>();
  State->Reset(n);
}

BoardPlay::Interaction BoardPlay::CurrentInteraction() const {
  if (AutoSolving) return Interaction::Playback;
  if (hand_.ByMouse()) return Interaction::MouseDrag;
  if (hand_.ByKeys()) return Interaction::KeyLift;
  return Interaction::Idle;
}

std::vector<int32_t> BoardPlay::Standing(int32_t peg) const {
  std::vector<int32_t> disks;
  for (int32_t size : State->Pegs[static_cast<size_t>(peg)]) {
    if (size == 0) break;
    disks.push_back(size);
  }
  if (!hand_.Empty() && peg == hand_.DragFromPeg) disks.pop_back();
  return disks;
}

bool BoardPlay::IsSolved() const {
  const int32_t n = State->DiskCount;
  return n > 0 && State->Pegs[kGoalPeg][static_cast<size_t>(n - 1)] != 0;
}

Outcome BoardPlay::ChoosePeg(int32_t peg) {
  if (peg < 0 || peg >= kPegCount) return Outcome{};
  Outcome chosen;
  if (peg == keyPeg_) {
    chosen.kind = Outcome::Kind::PegChosen;
    chosen.to = peg;
  }
  keyPeg_ = peg;
  ShowChosenPeg();
  return chosen;
}

Outcome BoardPlay::StepPeg(int32_t delta) {
  return ChoosePeg(std::clamp(keyPeg_ + delta, 0, kPegCount - 1));
}

Outcome BoardPlay::LiftOrDrop() {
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
  ShowChosenPeg();
  return lifted;
}

Outcome BoardPlay::LiftOrDropOn(int32_t peg) {
  // The peg's own name would only come before what the action did.
  static_cast<void>(ChoosePeg(peg));
  return LiftOrDrop();
}

Outcome BoardPlay::Take(int32_t peg, Holder holder) {
  const int32_t top = State->TopDisk(peg);
  hand_ = Hand{top, peg, holder};
  Outcome lifted{Outcome::Kind::Lifted};
  lifted.disk = top;
  lifted.from = peg;
  return lifted;
}

Outcome BoardPlay::DropOn(int32_t peg) {
  Outcome outcome{Outcome::Kind::PutBack};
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
    NoteSolved(outcome);
  } else {
    outcome.kind = Outcome::Kind::Refused;
    outcome.onto = State->TopDisk(peg);
  }
  EmptyHand();
  return outcome;
}

Outcome BoardPlay::PutBack(Outcome::Why why) {
  if (hand_.Empty()) return Outcome{};
  Outcome back{Outcome::Kind::PutBack, why};
  back.disk = hand_.Size;
  back.from = hand_.DragFromPeg;
  EmptyHand();
  return back;
}

Outcome BoardPlay::PutBackLift(Outcome::Why why) {
  return hand_.ByKeys() ? PutBack(why) : Outcome{};
}

void BoardPlay::EmptyHand() {
  hand_ = Hand{};
  ShowPosition();
}

void BoardPlay::PlayerMove(int32_t fromPeg, int32_t toPeg) {
  if (!State->Move(fromPeg, toPeg)) return;
  history_.Record(PegMove{fromPeg, toPeg});
  ++movesMade_;
}

Outcome BoardPlay::Undo() {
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
  ShowPosition();
  Outcome undone{Outcome::Kind::Undone};
  undone.disk = State->TopDisk(back->ToPeg);
  undone.from = back->FromPeg;
  undone.to = back->ToPeg;
  NoteSolved(undone);
  return undone;
}

void BoardPlay::StartAutoSolve() {
  // AutoSolve puts a held disk back first and says so; here the hand is empty by then.
  static_cast<void>(PutBack(Outcome::Why::Playback));
  history_.Clear();
  AutoSolving = true;
  MoveQueue.clear();
  State->Solve(MoveQueue);
}

bool BoardPlay::StepAutoSolve() {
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

Outcome BoardPlay::AutoSolve() {
  // A solved position has nothing to play, and a playback that plays nothing would never end
  // in words.
  const Outcome back = PutBack(Outcome::Why::Playback);
  Outcome started{IsSolved() ? Outcome::Kind::AlreadySolved : Outcome::Kind::PlaybackStarted};
  started.disk = back.disk;
  started.from = back.from;
  if (started.kind == Outcome::Kind::AlreadySolved) {
    StopPlayback();
    NoteSolved(started);
  } else {
    StartAutoSolve();
    started.moves = static_cast<int32_t>(MoveQueue.size());
  }
  return started;
}

Outcome BoardPlay::StepPlayback() {
  if (!AutoSolving) return Outcome{};
  // The tick after the last move is the one that ends playback, and says so.
  if (MoveQueue.empty()) {
    StepAutoSolve();
    return Outcome{Outcome::Kind::PlaybackEnded};
  }
  const PegMove next = MoveQueue.front();
  StepAutoSolve();
  ShowPosition();
  Outcome step{Outcome::Kind::PlaybackStep};
  step.from = next.FromPeg;
  step.to = next.ToPeg;
  step.disk = State->TopDisk(next.ToPeg);
  NoteSolved(step);
  return step;
}

void BoardPlay::NoteSolved(Outcome& outcome) const {
  if (!IsSolved()) return;
  outcome.solved = true;
  outcome.made = movesMade_;
  outcome.fewest = (int32_t{1} << State->DiskCount) - 1;
}

void BoardPlay::StopPlayback() {
  AutoSolving = false;
  MoveQueue.clear();
}

// Outcomes and pegs in the words of SpokenTexts.h.
#include "app/Commentary.h"

#include <utility>
#include <vector>

#include "app/SpokenTexts.h"

namespace {

std::u16string Said(const Outcome& outcome, const ZorvanContainer& board) {
  using Kind = Outcome::Kind;
  switch (outcome.kind) {
    case Kind::Lifted:
      return spoken::Holding(outcome.disk, outcome.from + 1);
    case Kind::Dropped:
      return spoken::Moved(outcome.disk, outcome.to + 1);
    case Kind::Refused:
      return spoken::Refused(outcome.disk, outcome.onto);
    case Kind::PutBack:
      // Leaving the game screen puts a held disk back; the new screen's name says enough.
      if (outcome.why == Outcome::Why::ScreenLeft) break;
      return spoken::PutBack(outcome.disk, outcome.from + 1);
    case Kind::NothingToLift:
      return spoken::EmptyPeg(outcome.from + 1);
    case Kind::PegChosen:
      return PegName(board, outcome.to);
    case Kind::Undone:
      return spoken::Undone(outcome.disk, outcome.from + 1, outcome.to + 1);
    case Kind::NothingToUndo:
      return spoken::NothingToUndo();
    case Kind::Busy:
      return outcome.why == Outcome::Why::Playback ? spoken::PlaybackWaits() : spoken::DropFirst();
    case Kind::PlaybackStarted:
      return spoken::PlaybackStarts(outcome.moves);
    case Kind::PlaybackEnded:
      return spoken::PlaybackEnded();
    case Kind::AlreadySolved:  // said as solved, below
    case Kind::PlaybackStep:
    case Kind::Nothing:
      break;
  }
  return {};
}

}  // namespace

std::vector<std::u16string> Commentary(const Outcome& outcome, const ZorvanContainer& board) {
  std::vector<std::u16string> said;
  // Playback takes a held disk back first, and says so first.
  const bool startsPlayback = outcome.kind == Outcome::Kind::PlaybackStarted ||
                              outcome.kind == Outcome::Kind::AlreadySolved;
  if (startsPlayback && outcome.disk != 0) {
    said.push_back(spoken::PutBack(outcome.disk, outcome.from + 1));
  }
  if (std::u16string text = Said(outcome, board); !text.empty()) said.push_back(std::move(text));
  // What solved the game comes first, then the game solved.
  if (outcome.solved) said.push_back(spoken::Solved(outcome.made, outcome.fewest));
  return said;
}

std::u16string PegName(const ZorvanContainer& board, int32_t peg) {
  const std::vector<int32_t> standing = board.Standing(peg);
  return spoken::Peg(peg + 1, static_cast<int32_t>(standing.size()),
                     standing.empty() ? 0 : standing.back());
}

std::u16string HandName(const ZorvanContainer& board) {
  const Hand& hand = board.InHand();
  if (hand.Empty()) return {};
  return spoken::Holding(hand.Size, hand.DragFromPeg + 1);
}

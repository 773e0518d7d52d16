// The play on the board, whichever input asks: the position, the hand, the chosen peg, moves
// under the rule of a drag, undo and the solver's playback. It decides and says what came of it;
// whoever derives from it shows the result.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/Hand.h"
#include "board/MoveHistory.h"
#include "board/Outcome.h"
#include "puzzle/PegMove.h"
#include "puzzle/PuzzleState.h"

class BoardPlay {
 public:
  BoardPlay() = default;
  virtual ~BoardPlay() = default;
  BoardPlay(const BoardPlay&) = delete;
  BoardPlay& operator=(const BoardPlay&) = delete;

  std::unique_ptr<PuzzleState> State;
  bool AutoSolving = false;
  PegMoveQueue MoveQueue;

  // What the player's hands are doing with the board; at most one of these at a time, and every
  // input path asks the board before it moves a disk.
  enum class Interaction { Idle, MouseDrag, KeyLift, Playback };
  Interaction CurrentInteraction() const;
  const Hand& InHand() const { return hand_; }

  // Plans every move from the current position into MoveQueue and marks playback as running. A
  // disk held by the mouse or the keys goes back first, with nothing recorded.
  void StartAutoSolve();
  // Plays the front move; false once playback has ended.
  bool StepAutoSolve();
  // The auto-solve command: playback of what is left, or nothing to play on a solved position.
  Outcome AutoSolve();
  // One tick of playback: a move shown, or, on the tick after the last move, the end; nothing
  // when none runs.
  Outcome StepPlayback();
  // Playback ends where it stands, with nothing to say: the screen it played on is gone.
  void StopPlayback();

  // The keys' peg. Choosing a peg carries a lifted disk over it; the peg already chosen is
  // PegChosen, any other Nothing, as the marker shows the change.
  Outcome ChoosePeg(int32_t peg);
  // Left or right by one, stopping at the outer pegs.
  Outcome StepPeg(int32_t delta);
  // Lifts the chosen peg's top disk, or drops the lifted one on the chosen peg under the rule
  // of a drag; Busy during playback or a mouse drag.
  Outcome LiftOrDrop();
  // Chooses peg, unsaid, then lifts or drops there: a peg's own action, as a screen reader asks.
  Outcome LiftOrDropOn(int32_t peg);
  // Puts back whatever disk the hand holds, recording nothing; Nothing with an empty hand.
  Outcome PutBack(Outcome::Why why);
  // Puts back a disk the keys hold, and only that.
  Outcome PutBackLift(Outcome::Why why);
  // Takes back the player's latest move; Busy during playback or while a disk is held.
  Outcome Undo();
  // The disks standing on a peg, bottom first; the one in hand is in the hand, not here.
  std::vector<int32_t> Standing(int32_t peg) const;
  // Every disk on the goal peg.
  bool IsSolved() const;
  // The moves that lead from the game's start to the position, the solver's and the player's;
  // an undone move no longer counts.
  int32_t MovesMade() const { return movesMade_; }

  int32_t KeyPeg() const { return keyPeg_; }

 protected:
  // A new game of n >= 1 disks on peg 0; ends any hold and any playback. Shows nothing.
  void NewGame(int32_t n);
  // The hand takes the top disk of peg for holder.
  Outcome Take(int32_t peg, Holder holder);
  // The disk in hand onto peg under the rule of a drag; -1 is beside every peg.
  Outcome DropOn(int32_t peg);

  // Every disk shown anew where the position and the hand say.
  virtual void ShowPosition() = 0;
  // The keys' choice of peg shown, and a disk they lift over it.
  virtual void ShowChosenPeg() = 0;

 private:
  // Empties the hand and shows every disk back where the position says.
  void EmptyHand();
  // Marks outcome solved, with the moves made and the fewest, when the position it left is.
  void NoteSolved(Outcome& outcome) const;
  // A move the player made, by hand or by key.
  void PlayerMove(int32_t fromPeg, int32_t toPeg);

  Hand hand_;
  // Keyboard play: the peg the keys have chosen.
  int32_t keyPeg_ = 0;
  // The player's moves since the game or the last playback began; the solver's are not here.
  MoveHistory history_;
  int32_t movesMade_ = 0;
};

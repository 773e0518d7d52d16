// The game board: pegs and disk pieces of the current game, the disk in hand, and the solver's
// playback. Every operation a player or the solver asks for returns what came of it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "board/DiskControl.h"
#include "board/Hand.h"
#include "board/Look.h"
#include "board/MoveHistory.h"
#include "board/Outcome.h"
#include "puzzle/PegMove.h"
#include "puzzle/PuzzleState.h"
#include "scene/ATControlContainer.h"

class ZorvanContainer : public ATControlContainer {
 public:
  // Asks the window to repaint a rectangle of its client area.
  using RepaintRequest = std::function<void(const Rect&)>;
  // Hears what came of what the mouse did: those operations arrive through the scene, which
  // returns nothing.
  using OutcomeReport = std::function<void(const Outcome&)>;

  // requestRepaint may be empty. StartGame must run before the board paints or receives input.
  ZorvanContainer(int32_t left, int32_t top, int32_t right, int32_t bottom,
                  RepaintRequest requestRepaint);

  std::unique_ptr<PuzzleState> State;
  // Indexed by size - 1; the pieces themselves are owned by Children().
  std::vector<DiskControl*> Disks;
  int32_t UnitWidth = 0;
  int32_t DiskHeight = 0;
  // Per peg: x of its centre line and y of its base, relative to the board.
  std::array<Point, kPegCount> PegBase{};
  RepaintRequest RequestRepaint;
  OutcomeReport ReportOutcome;  // may be empty
  // Where the pointer was at the previous drag step.
  int32_t LastMouseX = 0;
  int32_t LastMouseY = 0;
  bool AutoSolving = false;
  PegMoveQueue MoveQueue;

  // What the player's hands are doing with the board; at most one of these at a time, and every
  // input path asks the board before it moves a disk.
  enum class Interaction { Idle, MouseDrag, KeyLift, Playback };
  Interaction CurrentInteraction() const;
  const Hand& InHand() const { return hand_; }

  // A new game of n >= 1 disks on peg 0; ends any drag and any playback. The caller repaints.
  void StartGame(int32_t n);
  void UpdateMetrics();
  void PlaceDisks();
  void InvalidateBoard();
  // The part of rect (absolute) that lies on the board.
  void InvalidateArea(const Rect& rect);

  // Plans every move from the current position into MoveQueue and marks playback as running. A
  // disk held by the mouse or the keys goes back first, with nothing recorded.
  void StartAutoSolve();
  // Plays the front move; false once playback has ended.
  bool StepAutoSolve();
  // The auto-solve command: playback of what is left, or nothing to play on a solved position.
  Outcome AutoSolve();
  // One tick of playback: a move shown, or the end after the last one; nothing when none runs.
  Outcome StepPlayback();
  // Playback ends where it stands, with nothing to say: the screen it played on is gone.
  void StopPlayback();

  // The keys' peg and its marker. Choosing a peg carries a lifted disk over it; the peg
  // already chosen is PegChosen, any other Nothing, as the marker shows the change.
  void ShowMarker(bool visible);
  Outcome ChoosePeg(int32_t peg);
  // Left or right by one, stopping at the outer pegs.
  Outcome StepPeg(int32_t delta);
  // Lifts the chosen peg's top disk, or drops the lifted one on the chosen peg under the rule
  // of a drag; Busy during playback or a mouse drag.
  Outcome LiftOrDrop();
  // Puts back whatever disk the hand holds, recording nothing; Nothing with an empty hand.
  Outcome PutBack(Outcome::Why why);
  // Puts back a disk the keys hold, and only that.
  Outcome PutBackLift(Outcome::Why why);
  // The pointer was taken away: a mouse drag ends there, a key lift stays.
  Outcome LoseGrab();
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
  bool MarkerVisible() const { return markerVisible_; }

  // The colours the pegs and the disks wear from the next paint on; the caller repaints.
  void SetLook(const Look& look);

  void Paint(ATPaintEventArgs* args) override;
  void OnMouseDown(ATMouseEventArgs* args) override;
  void OnMouseMove(ATMouseEventArgs* args) override;
  void OnMouseUp(ATMouseEventArgs* args) override;
  void OnMouseLeave(ATMouseEventArgs* args) override;

 private:
  // The peg column under pointer x, or -1 where no peg column is.
  int32_t ColumnAt(int32_t x) const;
  void PaintPegs(platform::DrawingContext* dc) const;
  void PaintMarker(platform::DrawingContext* dc) const;
  // Draws the lifted disk above its chosen peg, clear of every stack.
  void PlaceHeldDisk();
  // The hand takes the top disk of peg for holder.
  Outcome Take(int32_t peg, Holder holder);
  // The disk in hand onto peg under the rule of a drag; -1 is beside every peg.
  Outcome DropOn(int32_t peg);
  // Empties the hand and puts every piece back where the position says.
  void EmptyHand();
  // The mouse's outcomes go to whoever listens.
  void Report(const Outcome& outcome) const;
  // A move the player made, by hand or by key.
  void PlayerMove(int32_t fromPeg, int32_t toPeg);

  Hand hand_;
  // The pointer buttons the last mouse message showed held, to tell which one a press added.
  int32_t buttons_ = 0;
  // Keyboard play: the peg the keys have chosen and whether its marker shows.
  int32_t keyPeg_ = 0;
  bool markerVisible_ = false;
  // The player's moves since the game or the last playback began; the solver's are not here.
  MoveHistory history_;
  int32_t movesMade_ = 0;
  const Look* look_ = &LookFor(false);  // lives as long as the program
};

// The game board: pegs and disk pieces of the current game, dragging by hand and the solver's
// playback.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/DiskControl.h"
#include "board/Look.h"
#include "board/MoveHistory.h"
#include "puzzle/PegMove.h"
#include "puzzle/PuzzleState.h"
#include "scene/ATControlContainer.h"

class ZorvanContainer : public ATControlContainer {
 public:
  // Asks the window to repaint a rectangle of its client area.
  using RepaintRequest = std::function<void(const Rect&)>;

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
  DiskControl* DraggedDisk = nullptr;  // one of Disks while a drag runs
  int32_t DragFromPeg = -1;
  int32_t LastMouseX = 0;
  int32_t LastMouseY = 0;
  bool AutoSolving = false;
  PegMoveQueue MoveQueue;

  // What the player's hands are doing with the board; at most one of these at a time, and every
  // input path asks the board before it moves a disk.
  enum class Interaction { Idle, MouseDrag, KeyLift, Playback };
  Interaction CurrentInteraction() const;

  // What Space did on the board.
  enum class KeyResult { Lifted, Moved, PutBack, Refused, Ignored };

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

  // Keyboard play (ZorvanContainerKeys.cpp). Choosing a peg carries a lifted disk over it.
  void ShowMarker(bool visible);
  void ChoosePeg(int32_t peg);
  // Left or right by one, stopping at the outer pegs.
  void StepPeg(int32_t delta);
  // Lifts the chosen peg's top disk, or drops the lifted one on the chosen peg under the rule
  // of a drag; nothing during playback or a mouse drag.
  KeyResult LiftOrDrop();
  // Puts a lifted disk back where it came from.
  void CancelLift();
  // Puts back whatever disk the mouse or the keys hold, recording nothing.
  void CancelHeld();
  // Takes back the player's latest move and returns the move that did it; none during playback,
  // while a disk is held, or with nothing to take back.
  std::optional<PegMove> UndoMove();
  // Every disk on the goal peg.
  bool IsSolved() const;
  // The moves that lead from the game's start to the position, the solver's and the player's;
  // an undone move no longer counts.
  int32_t MovesMade() const { return movesMade_; }

  int32_t KeyPeg() const { return keyPeg_; }
  bool MarkerVisible() const { return markerVisible_; }
  // The disk the keys carry, one of Disks; null when none.
  const DiskControl* HeldDisk() const { return heldDisk_; }
  int32_t HeldFromPeg() const { return heldFromPeg_; }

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
  // A move the player made, by hand or by key.
  void PlayerMove(int32_t fromPeg, int32_t toPeg);
  // Puts every piece back where the position says and forgets the drag.
  void EndDrag();

  // Keyboard play: the peg the keys have chosen, whether its marker shows, and the disk lifted
  // from heldFromPeg_ (one of Disks, drawn above the pegs) while the keys carry it.
  int32_t keyPeg_ = 0;
  bool markerVisible_ = false;
  DiskControl* heldDisk_ = nullptr;
  int32_t heldFromPeg_ = -1;
  // The player's moves since the game or the last playback began; the solver's are not here.
  MoveHistory history_;
  int32_t movesMade_ = 0;
  const Look* look_ = &LookFor(false);  // lives as long as the program
};

// The game board as a control: the play shown as pegs and disk pieces, its repaints, and the
// pointer's messages turned into the play's operations.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "board/BoardPlay.h"
#include "board/DiskControl.h"
#include "board/Look.h"
#include "board/Outcome.h"
#include "puzzle/PuzzleState.h"
#include "scene/ATControlContainer.h"

class ZorvanContainer : public ATControlContainer, public BoardPlay {
 public:
  // Asks the window to repaint a rectangle of its client area.
  using RepaintRequest = std::function<void(const Rect&)>;
  // Hears what came of what the mouse did: those operations arrive through the scene, which
  // returns nothing.
  using OutcomeReport = std::function<void(const Outcome&)>;

  // requestRepaint may be empty. StartGame must run before the board paints or receives input.
  ZorvanContainer(int32_t left, int32_t top, int32_t right, int32_t bottom,
                  RepaintRequest requestRepaint);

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

  // A new game of n >= 1 disks on peg 0, with new pieces; ends any drag and any playback. The
  // caller repaints.
  void StartGame(int32_t n);
  void UpdateMetrics();
  void PlaceDisks();
  void InvalidateBoard();
  // The part of rect (absolute) that lies on the board.
  void InvalidateArea(const Rect& rect);
  // The piece of the disk in hand; null with an empty hand.
  DiskControl* DraggedDisk() const;

  // The marker under the keys' peg.
  void ShowMarker(bool visible);
  bool MarkerVisible() const { return markerVisible_; }
  // The pointer was taken away: a mouse drag ends there, a key lift stays.
  Outcome LoseGrab();

  // The colours the pegs and the disks wear from the next paint on; the caller repaints.
  void SetLook(const Look& look);

  void Paint(ATPaintEventArgs* args) override;
  void OnMouseDown(ATMouseEventArgs* args) override;
  void OnMouseMove(ATMouseEventArgs* args) override;
  void OnMouseUp(ATMouseEventArgs* args) override;
  void OnMouseLeave(ATMouseEventArgs* args) override;

 private:
  void ShowPosition() override;
  void ShowChosenPeg() override;
  // The peg column under pointer x, or -1 where no peg column is.
  int32_t ColumnAt(int32_t x) const;
  void PaintPegs(platform::DrawingContext* dc) const;
  void PaintMarker(platform::DrawingContext* dc) const;
  // Draws the lifted disk above its chosen peg, clear of every stack.
  void PlaceHeldDisk();
  // The mouse's outcomes go to whoever listens.
  void Report(const Outcome& outcome) const;

  // The pointer buttons the last mouse message showed held, to tell which one a press added.
  int32_t buttons_ = 0;
  bool markerVisible_ = false;
  const Look* look_ = &LookFor(false);  // lives as long as the program
};

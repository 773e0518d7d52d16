// Test helpers for the board: the rectangle the game screen gives it, and readable rectangles.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <utility>

#include "board/ZorvanContainer.h"
#include "platform/DrawingContext.h"
#include "platform/Rect.h"
#include "platform/WindowHost.h"
#include "res/GameFacts.h"
#include "scene/ATControl.h"

// 480 x 199 at y 101 of the window: columns 160 wide, pegs at x 80, 240, 400.
constexpr Rect kBoardRect{0, 101, 480, 300};

// A board with a new game of the given size, repainting through window, which may be null.
inline std::unique_ptr<ZorvanContainer> MakeBoard(platform::WindowHost* window, int32_t disks,
                                                  const Rect& rect = kBoardRect) {
  ZorvanContainer::RepaintRequest repaint;
  if (window != nullptr) repaint = [window](const Rect& r) { window->Invalidate(r); };
  auto board = std::make_unique<ZorvanContainer>(rect.left, rect.top, rect.right, rect.bottom,
                                                 std::move(repaint));
  board->StartGame(disks);
  return board;
}

// Paints the board alone into a fresh back buffer of the window's client size. Painting also
// gives the pieces their origin, which picking needs: the window always paints a new game
// before the player can press on it.
inline std::unique_ptr<platform::DrawingContext> PaintBoard(ZorvanContainer& board) {
  auto dc = std::make_unique<platform::DrawingContext>(facts::kClientWidth, facts::kClientHeight);
  ATPaintEventArgs args;
  args.DC = dc.get();
  args.ClipRect = Rect{0, 0, facts::kClientWidth, facts::kClientHeight};
  board.Paint(&args);
  return dc;
}

// A control's own rectangle, relative to its parent.
inline Rect RectOf(const ATControl& control) {
  return Rect{control.Left, control.Top, control.Right, control.Bottom};
}

inline void PrintTo(const Rect& rect, std::ostream* os) {
  *os << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

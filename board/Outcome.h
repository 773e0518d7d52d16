// What came of one of the board's operations, as a value: the board decides, and whoever tells
// the player reads this rather than asking the board again.
#pragma once

#include <cstdint>

// Marked so that no caller drops one by accident: what the board decided is said or shown.
struct [[nodiscard]] Outcome {
  enum class Kind {
    Nothing,        // nothing worth a word: a press beside the disks, a plain move
    Lifted,         // disk from peg from
    Dropped,        // disk from peg from onto peg to
    Refused,        // disk cannot go onto peg to, whose top is onto; back on peg from
    PutBack,        // disk back on peg from, for why
    NothingToLift,  // peg from is empty
    PegChosen,      // the keys chose peg to, the one already chosen
    Undone,         // disk from peg from back to peg to
    NothingToUndo,
    Busy,             // refused for why: playback runs or a disk is held
    PlaybackStarted,  // moves to play; disk back on peg from first, if one was held
    AlreadySolved,    // nothing to play; disk back on peg from first, if one was held
    PlaybackStep,     // disk from peg from to peg to
    PlaybackEnded,    // the tick after the last move found nothing left to play
  };
  // Why a disk went back or an operation was refused.
  enum class Why {
    None,
    SamePeg,        // dropped where it came from
    NoPeg,          // dropped beside every peg
    LeftBoard,      // the pointer left the board
    ButtonUp,       // a pointer message showed the drag's button up
    GrabLost,       // a popup, the window menu or a box took the pointer
    MouseTookOver,  // a press while the keys held it
    FocusLeft,      // the keys' focus left the board
    Playback,       // playback began, or runs
    Holding,        // a disk is in hand
    ScreenLeft,     // the game screen was left
  };

  Kind kind = Kind::Nothing;
  Why why = Why::None;
  int32_t disk = 0;  // by size, 1 the smallest
  int32_t from = -1;
  int32_t to = -1;
  int32_t onto = 0;   // the disk a refused one would have covered
  int32_t moves = 0;  // that playback plays
  // The position this left is solved: a move, an undo or a step that solved it, or a solved
  // position auto-solve found. Then made is the moves the game took and fewest the fewest
  // that solve it.
  bool solved = false;
  int32_t made = 0;
  int32_t fewest = 0;

  friend bool operator==(const Outcome& a, const Outcome& b) {
    return a.kind == b.kind && a.why == b.why && a.disk == b.disk && a.from == b.from &&
           a.to == b.to && a.onto == b.onto && a.moves == b.moves && a.solved == b.solved &&
           a.made == b.made && a.fewest == b.fewest;
  }
};

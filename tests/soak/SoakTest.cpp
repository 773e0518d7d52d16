// Two hundred games on the headless host through real mouse messages and timer ticks: random
// levels, drags by hand, the solver's playback, games abandoned mid-way. The position keeps its
// invariants after every step, and the heap ends where it started.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "app/CZorvanDlg.h"
#include "platform/MouseFlags.h"
#include "platform/test/TestWindowHost.h"
#include "puzzle/CheckInvariants.h"
#include "tests/soak/HeapCounter.h"

namespace {

using platform::MouseMessage;
using platform::TestWindowHost;

constexpr int kGames = 200;

class Player {
 public:
  Player() { host_.Open(dlg_); }

  void Click(const ATControl& control) {
    const Rect r = control.AbsoluteRect();
    ASSERT_LT(r.left, r.right) << "a button without artwork cannot be clicked";
    const int32_t x = (r.left + r.right) / 2;
    const int32_t y = (r.top + r.bottom) / 2;
    host_.Mouse(MouseMessage::Move, 0, x, y);
    host_.Mouse(MouseMessage::LeftDown, kMouseLeftButton, x, y);
    host_.Mouse(MouseMessage::LeftUp, 0, x, y);
    host_.PaintPending();
    host_.ClearInvalidated();
  }

  // Menu, level screen, level button: a new game of disks disks on the game screen.
  void StartLevel(int32_t disks) {
    if (dlg_.ActiveScreenId() == "game") Click(*dlg_.Control("back"));
    Click(*dlg_.Control("new_game"));
    Click(*dlg_.Control("level" + std::to_string(disks)));
    ASSERT_EQ(dlg_.ActiveScreenId(), "game");
    ASSERT_EQ(Board().State->DiskCount, disks);
  }

  // Drags the top disk of from onto the centre of to's column; the board must carry out exactly
  // the legal moves.
  void Drag(int32_t from, int32_t to) {
    const ZorvanContainer& board = Board();
    const PuzzleState::PegArrays before = board.State->Pegs;
    const int32_t disk = board.State->TopDisk(from);
    const bool legal = board.State->CanMove(from, to);
    if (disk == 0) return;
    const Rect piece = board.Disks[static_cast<size_t>(disk - 1)]->AbsoluteRect();
    const int32_t x = (piece.left + piece.right) / 2;
    const int32_t y = (piece.top + piece.bottom) / 2;
    const Rect b = board.AbsoluteRect();
    const int32_t targetX = b.left + board.PegBase[static_cast<size_t>(to)].x;
    const int32_t targetY = b.top + (b.bottom - b.top) / 2;
    host_.Mouse(MouseMessage::Move, 0, x, y);
    host_.Mouse(MouseMessage::LeftDown, kMouseLeftButton, x, y);
    for (int step = 1; step <= 4; ++step) {
      host_.Mouse(MouseMessage::Move, kMouseLeftButton, x + (targetX - x) * step / 4,
                  y + (targetY - y) * step / 4);
    }
    host_.Mouse(MouseMessage::LeftUp, 0, targetX, targetY);
    host_.PaintPending();
    host_.ClearInvalidated();
    const std::string what = "drag of disk " + std::to_string(disk) + " from peg " +
                             std::to_string(from) + " to peg " + std::to_string(to);
    if (legal) {
      EXPECT_EQ(board.State->TopDisk(to), disk) << what;
    } else {
      EXPECT_EQ(board.State->Pegs, before) << what << " was refused";
    }
    EXPECT_TRUE(board.InHand().Empty()) << what;
  }

  // Ticks the step timer while it runs, at most ticks times; answers whether playback ended.
  bool Play(long ticks) {
    for (long i = 0; i < ticks; ++i) {
      if (host_.Timers().count(CZorvanDlg::kStepTimerId) == 0) return true;
      host_.Tick(CZorvanDlg::kStepTimerId);
      // The test host records every invalidation; a real window keeps none of them.
      host_.ClearInvalidated();
      const std::string broken = CheckInvariants(*Board().State);
      if (!broken.empty()) {
        ADD_FAILURE() << "tick " << i << ": " << broken;
        return true;
      }
    }
    host_.PaintPending();
    return host_.Timers().count(CZorvanDlg::kStepTimerId) == 0;
  }

  const ZorvanContainer& Board() { return dlg_.Board(); }
  CZorvanDlg& Dialog() { return dlg_; }
  TestWindowHost& Host() { return host_; }

 private:
  TestWindowHost host_;
  CZorvanDlg dlg_{&host_, ShippedFiles{ZORVAN_SOURCE_DIR "/res/image/", "", {}, "", ""}};
};

// One game: a random level, a few random drags, then the solver; either it plays to the end or
// the game is abandoned part-way for the menu or another level.
void PlayOneGame(Player& player, std::mt19937& random) {
  std::uniform_int_distribution<int32_t> level(3, 12);
  std::uniform_int_distribution<int32_t> peg(0, 2);
  std::uniform_int_distribution<int> drags(0, 12);
  std::uniform_int_distribution<int> ending(0, 2);

  const int32_t disks = level(random);
  player.StartLevel(disks);
  for (int i = drags(random); i > 0; --i) {
    player.Drag(peg(random), peg(random));
    const std::string broken = CheckInvariants(*player.Board().State);
    ASSERT_TRUE(broken.empty()) << "after a drag: " << broken;
  }

  player.Click(*player.Dialog().Control("auto_solve"));
  ASSERT_TRUE(player.Board().AutoSolving);
  const long moves = static_cast<long>(player.Board().MoveQueue.size());
  switch (ending(random)) {
    case 0: {
      // Played to the end: every disk on the right peg, and the timer stopped.
      ASSERT_TRUE(player.Play(moves + 2)) << disks << " disks: playback did not end";
      const std::vector<int32_t>& goal = player.Board().State->Pegs[kGoalPeg];
      for (int32_t slot = 0; slot < disks; ++slot) {
        ASSERT_EQ(goal[static_cast<size_t>(slot)], disks - slot)
            << disks << " disks, slot " << slot;
      }
      break;
    }
    case 1:
      // Back to the menu in mid-playback; the timer runs on until the next game stops it.
      player.Play(std::uniform_int_distribution<long>(0, moves / 2)(random));
      player.Click(*player.Dialog().Control("back"));
      break;
    default: {
      // Straight into another level: the old queue must not play on the new game.
      player.Play(std::uniform_int_distribution<long>(0, moves / 2)(random));
      const int32_t next = level(random);
      player.StartLevel(next);
      player.Play(3);
      EXPECT_EQ(player.Board().State->TopDisk(0), 1) << "a new game of " << next << " disks moved";
      EXPECT_EQ(player.Host().Timers().count(CZorvanDlg::kStepTimerId), 0u);
      break;
    }
  }
}

// The same resting state for both measurements: a fresh 6-disk game left for the menu.
HeapUse Rest(Player& player) {
  player.StartLevel(6);
  player.Click(*player.Dialog().Control("back"));
  player.Play(3);
  player.Host().PaintPending();
  // What the host keeps of the announcements is the test's, not the game's.
  player.Host().ClearAnnounced();
  return LiveHeap();
}

TEST(SoakTest, TwoHundredGamesKeepThePositionSoundAndTheHeapFlat) {
  Player player;
  player.Host().PaintWindow();
  std::mt19937 random(20240617);

  // The warm-up fills what is bounded to its bound: the largest game played out gives the
  // board's piece lists their 12 entries and the move queue room for its longest plan, 4095
  // moves; a traced game gives the test framework its trace list.
  {
    SCOPED_TRACE("warm-up");
    player.StartLevel(12);
    player.Click(*player.Dialog().Control("auto_solve"));
    ASSERT_TRUE(player.Play(4096));
    PlayOneGame(player, random);
  }
  const HeapUse warm = Rest(player);
  for (int game = 1; game <= kGames && !HasFatalFailure(); ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    PlayOneGame(player, random);
  }
  const HeapUse after = Rest(player);

  // Beyond that no block outlives its game, and the bytes grow only by the move queue's index of
  // storage blocks: the standard library enlarges it when a plan ends near its end, but never
  // past a bound set by the longest plan, well under 4 KiB. The text layout cache holds one
  // entry per text and font, all drawn during the warm-up.
  constexpr long long kQueueIndexBound = 4096;
  EXPECT_EQ(player.Board().Children().size(), 6u);
  EXPECT_EQ(after.blocks, warm.blocks)
      << "live blocks after warm-up vs after " << kGames << " games";
  EXPECT_LE(after.bytes - warm.bytes, kQueueIndexBound)
      << "live bytes after warm-up " << warm.bytes << ", after " << kGames << " games "
      << after.bytes;
}

}  // namespace

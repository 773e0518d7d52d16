// Board geometry and what the board paints: pegs under the pieces, pieces in their colours.
#include <gtest/gtest.h>

#include <string>

#include "board/Palette.h"
#include "board/ZorvanContainer.h"
#include "platform/DrawingContext.h"
#include "tests/board/BoardSupport.h"

namespace {

// Checks where a new game's pieces stand, then reads single pixels of the painted board to tell
// pieces, pegs and bare ground apart. Piece rectangles are relative to the board, so the top of
// kBoardRect is added before a pixel is looked up. Black is what a fresh drawing surface holds,
// and so marks what the board left unpainted.
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kPegColour = ToColour(facts::kPegGold);

std::string ColourText(Colour c) {
  return "rgb(" + std::to_string(RedOf(c)) + ", " + std::to_string(GreenOf(c)) + ", " +
         std::to_string(BlueOf(c)) + ")";
}

struct Placement {
  int32_t size;
  Rect rect;  // relative to the board
};

TEST(BoardPaintTest, SixDisksStandWhereTheMetricsPutThem) {
  const auto board = MakeBoard(nullptr, 6);
  EXPECT_EQ(board->UnitWidth, 26);
  EXPECT_EQ(board->DiskHeight, 24);
  const int32_t pegX[] = {80, 240, 400};
  for (int32_t peg = 0; peg < kPegCount; ++peg) {
    EXPECT_EQ(board->PegBase[peg].x, pegX[peg]) << "peg " << peg;
    EXPECT_EQ(board->PegBase[peg].y, 174) << "peg " << peg;
  }
  // Disks is ordered by size, so index 5 is the largest, at the bottom: centre 174 - 24 / 2 = 162,
  // width 6 * 26 = 156.
  EXPECT_EQ(board->Disks[5]->CenterX, 80);
  EXPECT_EQ(board->Disks[5]->CenterY, 162);
  EXPECT_EQ(board->Disks[5]->Width, 156);
  EXPECT_EQ(board->Disks[5]->Height, 24);

  const Placement placements[] = {
      {6, {2, 150, 158, 174}}, {5, {15, 126, 145, 150}}, {4, {28, 102, 132, 126}},
      {3, {41, 78, 119, 102}}, {2, {54, 54, 106, 78}},   {1, {67, 30, 93, 54}},
  };
  const auto dc = PaintBoard(*board);
  for (const Placement& p : placements) {
    SCOPED_TRACE("disk " + std::to_string(p.size));
    EXPECT_EQ(RectOf(*board->Disks[p.size - 1]), p.rect);
    // The painted piece covers its rectangle exactly, in window coordinates.
    const Rect r = OffsetRect(p.rect, 0, kBoardRect.top);
    const Colour colour = PieceColour(p.size - 1);
    // Right and bottom are exclusive, so the last painted pixel is one less in each.
    EXPECT_EQ(dc->PixelAt(r.left, r.top), colour);
    EXPECT_EQ(dc->PixelAt(r.right - 1, r.bottom - 1), colour);
    EXPECT_EQ(dc->PixelAt(r.left - 1, r.bottom - 1), kBlack);
    EXPECT_EQ(dc->PixelAt(r.right, r.top), kBlack);
  }
  // The pieces are painted over the peg line.
  EXPECT_EQ(dc->PixelAt(80, kBoardRect.top + 110), PieceColour(3));
}

// The height of 49 is halved downwards to 24 rows on each side of the centre, 48 in all. That
// leaves one row free between disks: disk 2 ends before row 125 and disk 3 begins at 126.
TEST(BoardPaintTest, ThreeDisksLeaveAGapRowWhereThePegShows) {
  const auto board = MakeBoard(nullptr, 3);
  EXPECT_EQ(board->UnitWidth, 53);
  EXPECT_EQ(board->DiskHeight, 49);
  EXPECT_EQ(RectOf(*board->Disks[2]), (Rect{1, 126, 159, 174}));
  EXPECT_EQ(RectOf(*board->Disks[1]), (Rect{27, 77, 133, 125}));

  const auto dc = PaintBoard(*board);
  const int32_t gapRow = kBoardRect.top + 125;
  // x 30 lies on both disks but clear of the peg, so the free row shows bare ground here and the
  // peg only at x 80.
  EXPECT_EQ(dc->PixelAt(30, gapRow - 1), PieceColour(1));
  EXPECT_EQ(dc->PixelAt(30, gapRow), kBlack);
  EXPECT_EQ(dc->PixelAt(30, gapRow + 1), PieceColour(2));
  EXPECT_EQ(dc->PixelAt(80, gapRow), kPegColour);
}

TEST(BoardPaintTest, PegLinesAreSevenPixelsWideFromRow125To269) {
  // All disks on peg 0 leave pegs 1 and 2 bare.
  const auto board = MakeBoard(nullptr, 6);
  const auto dc = PaintBoard(*board);
  for (int32_t pegX : {240, 400}) {
    for (int32_t y = 125; y <= 269; ++y) {
      for (int32_t x = pegX - 3; x <= pegX + 3; ++x) {
        // ASSERT ends the test at the first wrong pixel, where EXPECT could report about two
        // thousand.
        ASSERT_EQ(dc->PixelAt(x, y), kPegColour) << "at (" << x << ", " << y << ")";
      }
      ASSERT_EQ(dc->PixelAt(pegX - 4, y), kBlack) << "at (" << pegX - 4 << ", " << y << ")";
      ASSERT_EQ(dc->PixelAt(pegX + 4, y), kBlack) << "at (" << pegX + 4 << ", " << y << ")";
    }
    EXPECT_EQ(dc->PixelAt(pegX, 115), kBlack);
    EXPECT_EQ(dc->PixelAt(pegX, 280), kBlack);
  }
  // Above the stack, peg 0 shows too.
  EXPECT_EQ(dc->PixelAt(80, 125), kPegColour);
  // Disk 1 begins at window row 101 + 30 = 131, so 130 is the last row where the peg is free.
  EXPECT_EQ(dc->PixelAt(80, 130), kPegColour);
}

TEST(BoardPaintTest, NothingIsPaintedWhenTheClipMissesTheBoard) {
  const auto board = MakeBoard(nullptr, 6);
  platform::DrawingContext dc(facts::kClientWidth, facts::kClientHeight);
  ATPaintEventArgs args;
  args.DC = &dc;
  // The clip's last row is 100 and the board's first is 101: they touch without sharing a row.
  args.ClipRect = Rect{0, 0, facts::kClientWidth, kBoardRect.top};
  board->Paint(&args);
  EXPECT_EQ(dc.PixelAt(240, 200), kBlack);
  EXPECT_EQ(dc.PixelAt(80, 260), kBlack);
}

struct ColourCase {
  int32_t size;
  uint8_t red;
  uint8_t green;
};

TEST(BoardPaintTest, EachSizePaintsItsOwnColour) {
  // Red is 10 + 20 * size and green 120 + 8 * size, with blue fixed at 255: size 7 gives 150 and
  // 176.
  const ColourCase cases[] = {
      {1, 30, 128},  {2, 50, 136},  {3, 70, 144},  {4, 90, 152},   {5, 110, 160},  {6, 130, 168},
      {7, 150, 176}, {8, 170, 184}, {9, 190, 192}, {10, 210, 200}, {11, 230, 208}, {12, 250, 216},
  };
  const auto board = MakeBoard(nullptr, 12);
  const auto dc = PaintBoard(*board);
  for (const ColourCase& c : cases) {
    const DiskControl& piece = *board->Disks[c.size - 1];
    const Colour painted = dc->PixelAt(piece.CenterX, kBoardRect.top + piece.CenterY);
    EXPECT_EQ(ColourText(painted), ColourText(Rgb(c.red, c.green, 255))) << "size " << c.size;
  }
  // The colour belongs to the size, not to the game.
  const auto small = MakeBoard(nullptr, 3);
  EXPECT_EQ(small->Disks[0]->BackColor, board->Disks[0]->BackColor);
}

}  // namespace

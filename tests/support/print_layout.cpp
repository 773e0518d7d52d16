// Prints where the game's controls stand, laid out by the game itself on the headless host from
// the build tree's artwork, so that shell tests and scripts click and probe without a copy of
// the layout.
//
// Usage: zorvan_layout [disks]
// Each line is "name left top right bottom", an absolute client rectangle (right and bottom
// exclusive), or "colour_name RRGGBB" for a colour of the game's palette. With a disk count it also
// prints that game's board: "diskS_colour RRGGBB" for each disk S, and "diskS_pegK_slotJ"
// rectangles for every slot J of every peg K where disk S can stand.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/CZorvanDlg.h"
#include "platform/test/TestWindowHost.h"
#include "res/GameFacts.h"

namespace {

void PrintRect(const std::string& name, const Rect& r) {
  std::printf("%s %d %d %d %d\n", name.c_str(), r.left, r.top, r.right, r.bottom);
}

// The colours the game paints itself, as the shell tests look for them on screen.
void PrintPalette() {
  const std::pair<const char*, facts::Rgb8> palette[] = {
      {"title_strip", facts::kTitleTan},      {"title_text", facts::kTitleText},
      {"separator", facts::kSeparatorYellow}, {"peg", facts::kPegGold},
      {"outline", facts::kOutlineBlack},
  };
  for (const auto& [name, c] : palette) {
    std::printf("colour_%s %02X%02X%02X\n", name, c.red, c.green, c.blue);
  }
  // What the title strip and the grounds wear while the desktop asks for high contrast.
  const Look& look = LookFor(true);
  const std::pair<const char*, Colour> highContrast[] = {
      {"high_contrast_title_strip", look.titleBack},
      {"high_contrast_ground", *look.ground},
  };
  for (const auto& [name, c] : highContrast) {
    std::printf("colour_%s %02X%02X%02X\n", name, RedOf(c), GreenOf(c), BlueOf(c));
  }
}

// A legal position of n disks in which disk `size` stands in `slot` of `peg`: the largest disks
// fill the slots below it and the rest stack on the next peg. Needs slot <= n - size.
PuzzleState::PegArrays PositionWith(int32_t n, int32_t size, int32_t peg, int32_t slot) {
  PuzzleState::PegArrays pegs;
  for (auto& stack : pegs) stack.assign(static_cast<size_t>(n), 0);
  auto& own = pegs[static_cast<size_t>(peg)];
  auto& rest = pegs[static_cast<size_t>((peg + 1) % kPegCount)];
  size_t restSlot = 0;
  for (int32_t disk = n; disk >= 1; --disk) {
    const bool below = disk > n - slot;
    if (below) {
      own[static_cast<size_t>(n - disk)] = disk;
    } else if (disk == size) {
      own[static_cast<size_t>(slot)] = disk;
    } else {
      rest[restSlot++] = disk;
    }
  }
  return pegs;
}

// The board places each piece relative to its own top-left corner, as its paint does.
void PrintBoard(ZorvanContainer& board, int32_t n) {
  board.StartGame(n);
  const Rect at = board.AbsoluteRect();
  for (int32_t size = 1; size <= n; ++size) {
    const Colour c = board.Disks[static_cast<size_t>(size - 1)]->BackColor;
    std::printf("disk%d_colour %02X%02X%02X\n", size, RedOf(c), GreenOf(c), BlueOf(c));
  }
  for (int32_t size = 1; size <= n; ++size) {
    for (int32_t peg = 0; peg < kPegCount; ++peg) {
      for (int32_t slot = 0; slot <= n - size; ++slot) {
        board.State->Pegs = PositionWith(n, size, peg, slot);
        board.PlaceDisks();
        const DiskControl& d = *board.Disks[static_cast<size_t>(size - 1)];
        PrintRect("disk" + std::to_string(size) + "_peg" + std::to_string(peg) + "_slot" +
                      std::to_string(slot),
                  Rect{at.left + d.Left, at.top + d.Top, at.left + d.Right, at.top + d.Bottom});
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  int32_t disks = 0;
  if (argc > 2 || (argc == 2 && (disks = std::atoi(argv[1])) < 1)) {
    std::fprintf(stderr, "usage: %s [disks]\n", argv[0]);
    return 2;
  }
  platform::TestWindowHost host;
  CZorvanDlg dlg(&host, ShippedFiles{ZORVAN_IMAGE_DIR, "", {}, "", ""});
  host.Open(dlg);
  // Without the artwork every button would be empty and every point printed a wrong one.
  if (dlg.Control("new_game")->AbsoluteRect().IsEmpty()) {
    std::fprintf(stderr, "zorvan_layout: no artwork in %s\n", ZORVAN_IMAGE_DIR);
    return 1;
  }
  for (const auto& [name, control] : dlg.NamedControls()) PrintRect(name, control->AbsoluteRect());
  PrintPalette();
  if (disks > 0) PrintBoard(*dlg.m_pBoard, disks);
  return 0;
}

// The texts behind SpokenTexts.h, each through the catalogue.
#include "app/SpokenTexts.h"

#include "platform/Translate.h"

namespace spoken {

using platform::Fill;
using platform::Tr;
using platform::TrPlural;

std::u16string NewGame() { return Tr("New Game"); }
std::u16string Info() { return Tr("Info"); }
std::u16string Quit() { return Tr("Quit"); }
std::u16string Close() { return Tr("Close"); }
std::u16string BackToMenu() { return Tr("Back to the main menu"); }
std::u16string AutoSolve() { return Tr("Auto-solve"); }
// The level's number is its disk count, so Level(3) gives "Level 3" in English.
std::u16string Level(int32_t disks) { return Fill(Tr("Level {1}"), {disks}); }
std::u16string Board() { return Tr("Board"); }

std::u16string MenuScreen() { return Tr("Main menu"); }
std::u16string LevelScreen() { return Tr("Choose a level"); }
std::u16string GameScreen(int32_t disks) {
  // The count goes in twice: TrPlural picks the wording by it, and Fill then writes it. It must
  // not be negative, since the cast would turn -1 into a huge number.
  return Fill(TrPlural("Game of {1} disk", "Game of {1} disks", static_cast<unsigned long>(disks)),
              {disks});
}

// With no disks, top is ignored, so an empty peg needs no valid value there. Peg(2, 3, 1) gives
// "Peg 2: 3 disks, 1 on top".
std::u16string Peg(int32_t peg, int32_t disks, int32_t top) {
  if (disks == 0) return Fill(Tr("Peg {1}: empty"), {peg});
  return Fill(TrPlural("Peg {1}: {2} disk, {3} on top", "Peg {1}: {2} disks, {3} on top",
                       static_cast<unsigned long>(disks)),
              {peg, disks, top});
}
std::u16string Holding(int32_t disk, int32_t peg) {
  return Fill(Tr("Holding disk {1} from peg {2}"), {disk, peg});
}
// The peg is the one the disk lands on, while PutBack gets the one it was lifted from.
std::u16string Moved(int32_t disk, int32_t peg) {
  return Fill(Tr("Disk {1} to peg {2}"), {disk, peg});
}
std::u16string PutBack(int32_t disk, int32_t peg) {
  return Fill(Tr("Disk {1} back on peg {2}"), {disk, peg});
}
// The order matters: Refused(3, 1) says that disk 3 cannot go onto the smaller disk 1.
std::u16string Refused(int32_t disk, int32_t onto) {
  return Fill(Tr("Refused: disk {1} cannot go onto the smaller disk {2}"), {disk, onto});
}
std::u16string EmptyPeg(int32_t peg) { return Fill(Tr("Peg {1} has no disk to lift"), {peg}); }
// Undone(1, 3, 2) tells of disk 1 leaving peg 3 and returning to peg 2.
std::u16string Undone(int32_t disk, int32_t fromPeg, int32_t toPeg) {
  return Fill(Tr("Undone: disk {1} from peg {2} back to peg {3}"), {disk, fromPeg, toPeg});
}
std::u16string NothingToUndo() { return Tr("Nothing to undo"); }
std::u16string DropFirst() { return Tr("Put the held disk down first"); }
std::u16string PlaybackStarts(int32_t moves) {
  return Fill(TrPlural("Auto-solve plays {1} move; keys wait until it ends",
                       "Auto-solve plays {1} moves; keys wait until it ends",
                       static_cast<unsigned long>(moves)),
              {moves});
}
// LiftOrDropOnBoard announces this when playback was running as the key came and the board ignored
// it.
std::u16string PlaybackWaits() { return Tr("Auto-solve is playing; keys wait until it ends"); }
std::u16string PlaybackEnded() { return Tr("Auto-solve has ended"); }
std::u16string Solved(int32_t moves, int32_t fewest) {
  // Only moves picks the plural form; no noun follows fewest, so it needs none.
  return Fill(TrPlural("Solved in {1} move; the fewest possible is {2}",
                       "Solved in {1} moves; the fewest possible is {2}",
                       static_cast<unsigned long>(moves)),
              {moves, fewest});
}

std::u16string HelpTitle() { return Tr("Help"); }
std::u16string HelpMissing() { return Tr("The help page could not be opened."); }
// There is no placeholder for the path here, so it has to be added separately.
std::u16string HelpLocation() { return Tr("It is at:"); }
std::u16string Ok() { return Tr("OK"); }

}  // namespace spoken

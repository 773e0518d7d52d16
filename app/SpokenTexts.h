// What the game tells a screen reader: the controls' names and every change it announces. In
// the player's language, English where no catalogue has it.
#pragma once

#include <cstdint>
#include <string>

namespace spoken {

std::u16string NewGame();
std::u16string Info();
std::u16string Quit();
std::u16string Close();
std::u16string BackToMenu();
std::u16string AutoSolve();
std::u16string Level(int32_t disks);
std::u16string Board();

// The screens, by name; the game screen with its number of disks.
std::u16string MenuScreen();
std::u16string LevelScreen();
std::u16string GameScreen(int32_t disks);

// Pegs and disks are counted from 1; a disk by its size, 1 the smallest.
std::u16string Peg(int32_t peg, int32_t disks, int32_t top);
std::u16string Holding(int32_t disk, int32_t peg);
std::u16string Moved(int32_t disk, int32_t peg);
std::u16string PutBack(int32_t disk, int32_t peg);
std::u16string Refused(int32_t disk, int32_t onto);
std::u16string EmptyPeg(int32_t peg);
std::u16string Undone(int32_t disk, int32_t fromPeg, int32_t toPeg);
std::u16string NothingToUndo();
std::u16string DropFirst();
std::u16string PlaybackStarts(int32_t moves);
std::u16string PlaybackWaits();
std::u16string PlaybackEnded();
std::u16string Solved(int32_t moves, int32_t fewest);

// The box shown when the help page would not open, naming where it is.
std::u16string HelpTitle();
std::u16string HelpMissing();
std::u16string HelpLocation();
std::u16string Ok();

}  // namespace spoken

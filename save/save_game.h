// The save game: one file per slot ("data\dNN\game.dat", slots 0..99) holding the running state
// of the game script as raw images of its tables. It stores every table of the script and so
// sits above it; the save and load screens call it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lume::save {

inline constexpr int32_t SaveGameSlotCount = 100;
inline constexpr size_t SaveGameFileSize = 3'036'668;

// "data\dNN\game.dat" with the slot in two digits, relative to the game folder.
std::string SaveGameFileName(int32_t slot);

// Writes the running state to the slot's file, replacing it whole (a crash never leaves half a
// file). The history cursor is written as the newest entry whatever entry is shown, so two saves
// at the same point give the same file. In the game folder the slot's folder is never created
// (the game ships it); the per-user copy makes it. True when written; otherwise a box names the
// file and the reason, and the game goes on untouched.
bool SaveGame(int32_t slot);

// Replaces the running state with the slot's file: the game package is loaded afresh, every
// block read back, the pictures and parts sheet reloaded, the cells and sprites shown again, and
// the sounds that were playing started again. The game then runs (`GameMode` 0) from the saved
// message instruction, with skip and auto mode off. A file that is missing or not exactly the
// size of a save game is not restored: a box says so, it returns false and nothing is changed.
bool RestoreGame(int32_t slot);

}  // namespace lume::save

// The slot machine mini-game: three reels that the script starts in the middle of the game
// ("c"); the player stops them one by one with the button under each, and the symbols they rest
// on become a result number 0..4 in the switch the script chose (local to screens/).
#pragma once

#include <array>
#include <cstdint>

namespace lume::screens {

inline constexpr int32_t ReelCount = 3;
// A reel turns through 80 positions, ten to each of its eight cells; the picture moves 20
// pixels a position.
inline constexpr int32_t ReelPositions = 80;
inline constexpr int32_t ReelCells = 8;

// `ReelStrip`: the symbol (0..3) on each cell of each reel.
inline constexpr std::array<std::array<int32_t, ReelCells>, ReelCount> ReelStrip = {{
    {0, 0, 0, 1, 0, 0, 0, 1},
    {0, 1, 0, 1, 0, 1, 0, 1},
    {0, 1, 3, 0, 2, 1, 0, 3},
}};

// The buttons by their index in the table: the stop buttons of reels 0..2, then the one that
// stops all three.
enum SlotButton : int32_t { StopReel0 = 0, StopAllReels = 3, SlotButtonCount = 4 };

struct SlotMachineScreen {
  std::array<int32_t, ReelCount> ReelPosition{};
  std::array<int32_t, ReelCount> ReelSpinning{};
  void reset();
};
extern SlotMachineScreen SlotMachine;

// Stops reel r on a whole cell: a reel three or more positions into a cell moves on to the next
// one, and one that would rest on the last cell rests on the first.
void StopReel(int32_t r);
// The result number of the symbols the reels show: 0 three 0s, 1 three 1s; otherwise 2 or 3
// when the third reel shows that symbol, else 4.
int32_t SlotResultOf(int32_t symbol0, int32_t symbol1, int32_t symbol2);
// Once no reel spins, writes the result into the script's `SlotResultSwitch` (telling the switch
// watch) and returns true; false while a reel spins.
bool WriteResultWhenStill();
// The three reels onto `MainCanvas` in their windows, each spinning one two positions on.
void DrawReels();

}  // namespace lume::screens

// The scenes the extra screens replay: the game registers an event record when a scene starts
// (with the switches, fill colour and colours in force), and a replay runs the game package
// afresh from the record's start, under its snapshot, in `GameMode` 27 until "X" returns to the
// screen that started it.
#pragma once

#include <cstdint>

namespace lume::script {

// Instructions "V" and "W", only in `GameMode` 0: event record n is unlocked and takes the
// switches, the fill colour and the save game's copy of the colours as its snapshot. A number
// outside the table registers nothing.
void RegisterEvent(int32_t n);

// Starts the replay of event record n: a fresh game package and parts sheet, the record's
// snapshot when it is unlocked and has one, the scene filled with the fill colour and the
// picture fading to it (`GameMode` 26 steps the fade, then 27 runs the script from the record's
// start). The caller has set `ExtraKind`. False, and nothing changed, for a number outside the
// table or a record whose start lies outside the code image (after an error box naming it).
bool StartReplay(int32_t n);

}  // namespace lume::script

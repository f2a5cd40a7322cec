// Persistence: the system files and the save games.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "save/system_records.h"

namespace lume::save {

inline constexpr int ConfigValueCount = 34;
inline constexpr int ConfigFullScreen = 1;
// 0: the control bar's skip button is disabled.
inline constexpr int ConfigSkipEnabled = 32;
inline constexpr int GlobalFlagCount = 10;
inline constexpr int MessageFlagCount = 40000;
// The categories of the event and CG records: the extra screens' ten tabs, and the ten extra
// episodes.
inline constexpr int32_t CategoryCount = 10;

struct SystemTables {
  std::array<int32_t, ConfigValueCount> ConfigValues;
  std::array<int32_t, ConfigValueCount> DefaultConfig;
  // The script's ten persistent flags, stored at the start of the ".ev" file.
  std::array<uint8_t, GlobalFlagCount> GlobalFlags;
  // One byte per message number: 1 once the message was read to its end ("data\sys\hd.dat").
  std::array<uint8_t, MessageFlagCount> ReadMessageFlags;
  std::array<SaveSlotInfo, SaveSlotCount> SaveSlotTable;
  std::array<EventRecord, EventCount> EventTable;
  std::array<CgRecord, CgCount> CgTable;
  // The music room's folder of tracks ("bgm_path.dat") and the extension it puts after a track
  // name ("bgm_type.dat"), zero-terminated.
  std::array<char, SystemTextSize> MusicPath;
  std::array<char, SystemTextSize> MusicType;
  // Zeroes every table.
  void reset();
};
extern SystemTables System;

// The system files' tables as before they are loaded.
void ResetState();

// The system files' part of the `--state` object: `GlobalFlags`, `ReadMessageFlagsSet`, and the
// numbers of the unlocked event and CG records (`EventsUnlocked`, `CgUnlocked`).
std::string StateJsonFields();

// Clears `ReadMessageFlags`, then reads "data\sys\hd.dat" into them; a file that cannot be
// opened is written afresh (all zero).
void LoadReadFlags();
// Writes `ReadMessageFlags` to "data\sys\hd.dat".
void SaveReadFlags();
// Sets every slot of `SaveSlotTable` empty, then reads "data\sys\f.dat" over them; a file that
// cannot be opened is written afresh.
void LoadSlotTable();
// Writes `SaveSlotTable` to "data\sys\f.dat".
void WriteSlotTable();
// Reads `GlobalFlags` and `EventTable` from stem + ".ev" and `CgTable` from stem + ".cg", the
// stem as "sin.dat" holds it now; a missing file is left behind empty.
void LoadUnlockTables();
// Writes the ".ev" and ".cg" files whole under the stem "sin.dat" holds now.
void SaveUnlockTables();
// Whether the record's title is "EXTRA" (letters in any case): the extra episode of its category.
bool IsExtraTitle(const EventRecord& record);
// The lowest event record of the category that is unlocked and titled "EXTRA"; -1 when none is.
int32_t FindExtraRecord(int32_t category);
// Instruction "Y": unlocks the lowest event record of the category titled "EXTRA". A category
// outside 0..9, or one without such a record, unlocks nothing and says so in an error box.
void ExEventSet(int32_t category);
// Instructions "Z" and "[": CG record n is unlocked; a number outside the table changes nothing.
void UnlockCgRecord(int32_t n);
// Every event and CG record in use (category not -1) is unlocked: a debug command.
void UnlockAllRecords();
// Reads "bgm_path.dat" into `MusicPath` and "bgm_type.dat" into `MusicType`.
void LoadMusicFileInfo();
// The stem of the game's script package as "sin.dat" holds it (a missing file is left behind
// empty, and the stem is empty).
std::string ReadGameStem();
// Reads "data\sys\default.dat" into `DefaultConfig` and "data\sys\sys.dat" into `ConfigValues`
// (the defaults when it is missing). The caller builds the volume table before and after, so the
// channels never play at volumes the configuration does not hold.
void LoadConfig();
// Writes `ConfigValues` to "data\sys\sys.dat".
void SaveConfig();

}  // namespace lume::save

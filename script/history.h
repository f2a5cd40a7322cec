// The message history (backlog): the last 200 pages with their speaker, text and voice, which
// the player pages through from the control bar and which a save game keeps.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lume::script {

inline constexpr int HistoryEntryCount = 200;
inline constexpr int HistoryNameSize = 32;
inline constexpr int HistoryLineSize = 64;
inline constexpr int HistoryVoiceSize = 64;

struct HistoryEntry {
  std::array<char, HistoryNameSize> Name;
  std::array<std::array<char, HistoryLineSize>, 3> Lines;
};

// The table as a save game stores it, byte for byte (58412 bytes).
struct MessageHistoryTable {
  // The entry shown, 0..count-1.
  int32_t Cursor;
  int32_t Count;
  int32_t Full;
  std::array<HistoryEntry, HistoryEntryCount> Entries;
  // The character whose voice the entry has; -1 for none.
  std::array<int32_t, HistoryEntryCount> Speakers;
  std::array<std::array<char, HistoryVoiceSize>, HistoryEntryCount> Voices;
};
static_assert(sizeof(MessageHistoryTable) == 58412);

struct HistoryState {
  MessageHistoryTable Table;
  // Set by a save-game restore: the first page opened afterwards is the one already recorded.
  int32_t RestoreMark = 0;
  HistoryState() { reset(); }
  // Every entry empty with no speaker; count, cursor and full flag 0.
  void reset();
};
extern HistoryState History;

// A page was opened: a new entry with the speaker's name and voice (the page's characters are
// written into it as they are revealed).
void RecordHistoryEntry();
// The revealed characters of the newest entry: `bytes` at column `position` of line `line`,
// and the end of a line. Text past the entry's line size is cut.
void WriteHistoryCharacter(int32_t line, int32_t position, const char* bytes, int32_t count);
void EndHistoryLine(int32_t line, int32_t position);
// The save-game restore sets this: the next page takes its speaker from the entry at the cursor
// and records nothing.
void SetHistoryRestoreMark();

// Navigation, for the control bar.
void HistoryBack();
// One entry forward: 1 when the cursor moved (it was not at the newest entry yet).
int HistoryForward();
int HasNewerEntries();
int EntryHasVoice();
int CanGoBack();
// The cursor stands at the newest entry (also while the history is empty).
bool AtNewestEntry();
// Plays the voice of the entry at the cursor again, at its speaker's volume.
void ReplayEntryVoice();
// The window redrawn with the entry at the cursor: the newest in the name and text colours, an
// older one all in the history colour.
void DrawHistoryEntry();

// The history's part of the `--state` object: ",\"history\":{\"count\":…,\"cursor\":…}".
std::string HistoryStateJson();

}  // namespace lume::script

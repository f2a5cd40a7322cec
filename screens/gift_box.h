// The gift box: ten characters on tabs, each with twelve gift voices that the player can hear
// and save as a WAVE file, and the character's extra episode once it was seen in the game;
// opened from the title menu. Its voices are read from the game folder's "gift_voices.txt"
// (docs/gift_voice_file.md) every time it opens (local to screens/).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lume::screens {

inline constexpr int32_t GiftCharacterCount = 10;
// The largest voice file the gift box copies out; a larger one is refused as unreadable.
inline constexpr uint64_t GiftVoiceFileLimit = 64u << 20;
inline constexpr int32_t GiftVoiceCount = 12;
// A character's folder under "gift" and its voices' file names: Shift-JIS, zero-terminated in
// 64 bytes each.
inline constexpr size_t GiftNameBytes = 64;
using GiftName = std::array<char, GiftNameBytes>;

struct GiftVoiceTable {
  std::array<GiftName, GiftCharacterCount> Folders{};
  std::array<std::array<GiftName, GiftVoiceCount>, GiftCharacterCount> Files{};
};
static_assert(sizeof(GiftVoiceTable::Files[0]) == 768);

// The buttons by their index in the table: back, the extra episode, saving the voice, then
// character c's tab at `FirstGiftTab` + c and voice v's button at `FirstGiftVoice` + v.
enum GiftBoxButton : int32_t { LeaveGiftBox = 0, ReplayExtraEvent = 1, SaveVoice = 2, FirstGiftTab = 3 };
inline constexpr int32_t FirstGiftVoice = FirstGiftTab + GiftCharacterCount;
inline constexpr int32_t GiftButtonCount = FirstGiftVoice + GiftVoiceCount;

// The save dialog's fields hold at most this many bytes with their terminating zero.
inline constexpr size_t GiftDialogNameBytes = 256;

struct GiftBoxScreen {
  GiftVoiceTable Voices{};
  // 0..9, -1 only before the first visit; kept when the screen is left.
  int32_t SelectedCharacter = -1;
  // 0..11, -1 for none.
  int32_t SelectedVoice = -1;
  // The character's extra `EventRecord` found by the last refresh, -1 for none.
  int32_t ExtraEvent = -1;
  // The voice channel's volume as it was when the screen opened.
  int32_t SavedVoiceVolume = 0;
  // The save dialog's file name and file title fields.
  std::string DialogFileName = "test.wav";
  std::string DialogFileTitle = "test.wav";
  void reset();
};
extern GiftBoxScreen GiftBox;

// The name of the voice file in the game folder.
inline constexpr const char* GiftVoiceFileName = "gift_voices.txt";

// Fills `table` from the UTF-8 bytes of a voice file, one character a line: its folder, then its
// twelve voices' file names. A name that is not one plain name (or a voice's that is no ".wav"
// file), that is not UTF-8, that has no Shift-JIS form or does not fit its 63 bytes stays empty;
// lines past the 10th character are ignored, so no file writes outside the table. Returns one
// message per problem, each naming its line.
std::vector<std::string> ReadGiftVoiceTable(std::span<const uint8_t> bytes, GiftVoiceTable& table);
// Reads the voice file of the game folder into the screen's table, reporting its problems on
// standard error; without the file no character has voices.
void LoadGiftVoiceFile();

// The game-folder name of voice v of character c, "gift\FOLDER\FILE"; nothing when the table
// has no folder or no file for it.
std::optional<std::string> GiftVoicePath(const GiftVoiceTable& table, int32_t c, int32_t v);
std::string_view GiftVoiceFileOf(const GiftVoiceTable& table, int32_t c, int32_t v);

// Saves voice v of the selected character where the player chooses in the save-as dialog: 0
// once the dialog was confirmed (a copy that failed was shown in a box), -1 when it was
// cancelled.
int32_t SaveGiftVoice(int32_t v);

}  // namespace lume::screens

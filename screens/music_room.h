// The music room: the game's fourteen tracks in two columns, the chosen track's two-line
// description, its playing time, and buttons to play or pause, stop, and go to the previous or
// next track; opened from the title menu. Its tracks are read from the game folder's
// "music_room.txt" (docs/music_room_file.md) every time it opens (local to screens/).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lume::screens {

inline constexpr int32_t TrackCount = 14;
// A track's row: its file stem (ASCII), its title and its description (Shift-JIS, at most one
// line feed), each zero-terminated within its field.
inline constexpr size_t TrackStemBytes = 20;
inline constexpr size_t TrackTitleBytes = 20;
inline constexpr size_t TrackDescriptionBytes = 128;

struct TrackRow {
  std::array<char, TrackStemBytes> Stem{};
  std::array<char, TrackTitleBytes> Title{};
  std::array<char, TrackDescriptionBytes> Description{};
};
static_assert(sizeof(TrackRow) == 168);
using TrackTable = std::array<TrackRow, TrackCount>;

// `MusicRoomState`: what the player can do with the chosen track.
enum MusicRoomStates : int32_t { TrackPaused = 0, TrackPlaying = 1, TrackStopped = 2, NoTrackChosen = 3 };

// The buttons by their index in the table.
enum MusicRoomButton : int32_t { PreviousTrack = 0, PlayOrPause = 1, StopTrack = 2, NextTrack = 3, LeaveRoom = 4 };

struct MusicRoomScreen {
  TrackTable Tracks{};
  int32_t MusicRoomState = NoTrackChosen;
  // Rows of the table, -1 for none.
  int32_t SelectedTrack = -1;
  int32_t HoveredTrack = -1;
  int32_t LastStartedTrack = -1;
  // The playing time in ticks, shown as 30 ticks a second.
  int32_t ShownTime = 0;
  // The music channel's volume as it was when the room opened.
  int32_t SavedMusicVolume = 0;
  void reset();
};
extern MusicRoomScreen MusicRoom;

// The name of the track file in the game folder.
inline constexpr const char* TrackFileName = "music_room.txt";

// Fills `table` from the UTF-8 bytes of a track file, one row a line; a field that does not fit
// its row is cut on a character boundary, one that cannot be held (a stem that is no plain file
// name, text that is not UTF-8 or has no Shift-JIS form) stays empty, and lines past the 14th
// row are ignored, so no file writes outside the table. Returns one message per problem, each
// naming its line.
std::vector<std::string> ReadTrackTable(std::span<const uint8_t> bytes, TrackTable& table);
// Reads the track file of the game folder into the room's table, reporting its problems on
// standard error; without the file every row is empty.
void LoadTrackFile();

// The room's pictures on `MainCanvas` (screens/music_room_draw.cpp): the fourteen rows' numbers
// and titles; the chosen track's description in its box; the list with the chosen and the
// hovered row's bars over it; the shown time as minutes and seconds.
void DrawTrackList();
void DrawTrackDescription(int32_t k);
void RedrawTrackList();
void DrawShownTime();

// Row k's fields as the table holds them (empty for a k outside it).
std::string_view TrackStemOf(const TrackTable& table, int32_t k);
std::string_view TrackTitleOf(const TrackTable& table, int32_t k);
std::string_view TrackDescriptionOf(const TrackTable& table, int32_t k);

}  // namespace lume::screens

// Reading the music room's track file (UTF-8 text, docs/music_room_file.md) into the track
// table, whose rows hold Shift-JIS.
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "screens/music_room.h"
#include "screens/table_file.h"

namespace lume::screens {
namespace {

// A line's fields: the stem, the title, and the description's first and second line.
constexpr size_t FieldCount = 4;

// A stem names a file in the music folder: letters, digits, '_' and '-' only, so that it can
// name nothing outside it.
bool PlainStem(std::string_view stem) {
  if (stem.empty() || stem.size() > TrackStemBytes - 1) return false;
  return std::all_of(stem.begin(), stem.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// The description: the first line, then a line feed and the second line when there is one, cut
// to what the row holds with its terminating zero.
std::string Description(std::string_view first, std::string_view second, const LineProblems& report) {
  constexpr size_t Room = TrackDescriptionBytes - 1;
  const std::string_view firstKept = CutShiftJis(first, Room);
  std::string text(firstKept);
  bool cut = firstKept.size() < first.size();
  if (!second.empty()) {
    // The second line needs room for the line feed and at least one character.
    const size_t left = Room - text.size();
    const std::string_view secondKept = left >= 2 ? CutShiftJis(second, left - 1) : std::string_view();
    if (!secondKept.empty()) text += "\n" + std::string(secondKept);
    cut = cut || secondKept.size() < second.size();
  }
  if (cut) report("the description is longer than " + std::to_string(Room) + " bytes in Shift-JIS; it is cut");
  return text;
}

void ReadRow(std::string_view line, TrackRow& row, const LineProblems& report) {
  std::vector<std::string_view> fields = TableFields(line);
  if (fields.size() > FieldCount) report("more than four fields; the ones after the fourth are ignored");
  fields.resize(FieldCount);
  if (PlainStem(fields[0])) {
    StoreField(row.Stem, fields[0]);
  } else if (!fields[0].empty()) {
    report("the stem is not 1 to 19 letters, digits, '_' or '-'; the row plays nothing");
  }
  if (std::optional<std::string> title = ShiftJisField(fields[1], "title", report)) {
    const std::string_view kept = CutShiftJis(*title, TrackTitleBytes - 1);
    if (kept.size() < title->size()) report("the title is longer than 19 bytes in Shift-JIS; it is cut");
    StoreField(row.Title, kept);
  }
  const std::string first = ShiftJisField(fields[2], "description's first line", report).value_or("");
  const std::string second = ShiftJisField(fields[3], "description's second line", report).value_or("");
  StoreField(row.Description, Description(first, second, report));
}

const TrackRow* RowOf(const TrackTable& table, int32_t k) {
  return k >= 0 && k < TrackCount ? &table[static_cast<size_t>(k)] : nullptr;
}

}  // namespace

std::vector<std::string> ReadTrackTable(std::span<const uint8_t> bytes, TrackTable& table) {
  table = TrackTable{};
  return ForEachTableRow(bytes, TrackFileName, TrackCount,
                         "the room has 14 tracks; this line and the ones after it are ignored",
                         [&table](size_t row, std::string_view line, const LineProblems& report) {
                           ReadRow(line, table[row], report);
                         });
}

void LoadTrackFile() {
  MusicRoom.Tracks = TrackTable{};
  const std::optional<std::vector<uint8_t>> bytes = ReadTableFile(TrackFileName, "the music room lists no tracks");
  if (!bytes) return;
  for (const std::string& problem : ReadTrackTable(*bytes, MusicRoom.Tracks)) platform::LogError("lume: " + problem);
}

std::string_view TrackStemOf(const TrackTable& table, int32_t k) {
  const TrackRow* row = RowOf(table, k);
  return row ? FieldText(row->Stem) : std::string_view();
}

std::string_view TrackTitleOf(const TrackTable& table, int32_t k) {
  const TrackRow* row = RowOf(table, k);
  return row ? FieldText(row->Title) : std::string_view();
}

std::string_view TrackDescriptionOf(const TrackTable& table, int32_t k) {
  const TrackRow* row = RowOf(table, k);
  return row ? FieldText(row->Description) : std::string_view();
}

}  // namespace lume::screens

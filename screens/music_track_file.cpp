// Reading the music room's track file (UTF-8 text, docs/music_room_file.md) into the track
// table, whose rows hold Shift-JIS.
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "core/core.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "screens/music_room.h"

namespace lume::screens {
namespace {

// A line's fields: the stem, the title, and the description's first and second line.
constexpr size_t FieldCount = 4;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The problems of one line, each prefixed with the file's name and the line's number.
class LineProblems {
 public:
  LineProblems(std::vector<std::string>& problems, size_t line) : problems_(problems), line_(line) {}
  void operator()(const std::string& what) const {
    problems_.push_back(std::string(TrackFileName) + " line " + std::to_string(line_) + ": " + what);
  }

 private:
  std::vector<std::string>& problems_;
  size_t line_;
};

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t at = 0;;) {
    const size_t bar = line.find('|', at);
    fields.push_back(Trimmed(line.substr(at, bar == std::string_view::npos ? std::string_view::npos : bar - at)));
    if (bar == std::string_view::npos) return fields;
    at = bar + 1;
  }
}

// A stem names a file in the music folder: letters, digits, '_' and '-' only, so that it can
// name nothing outside it.
bool PlainStem(std::string_view stem) {
  if (stem.empty() || stem.size() > TrackStemBytes - 1) return false;
  return std::all_of(stem.begin(), stem.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// The code page's lead bytes start two-byte characters; every other byte is one character.
size_t CharacterBytes(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC) ? 2 : 1;
}

// The longest start of `text` within `room` bytes that ends between two characters.
std::string_view Cut(std::string_view text, size_t room) {
  size_t length = 0;
  while (length < text.size() && length + CharacterBytes(text[length]) <= room) length += CharacterBytes(text[length]);
  return text.substr(0, std::min(length, text.size()));
}

// The field in Shift-JIS; nothing (reported) when it is not UTF-8 or holds a character the code
// page has no form for.
std::optional<std::string> ShiftJisField(std::string_view field, const char* name, const LineProblems& report) {
  if (!platform::IsUtf8(field)) {
    report(std::string("the ") + name + " is not UTF-8; it is left empty");
    return std::nullopt;
  }
  std::optional<std::string> encoded = platform::EncodeShiftJis(field);
  if (!encoded) report(std::string("the ") + name + " has a character without a Shift-JIS form; it is left empty");
  return encoded;
}

template <size_t Size>
void Store(std::array<char, Size>& slot, std::string_view text) {
  slot.fill(0);
  std::memcpy(slot.data(), text.data(), std::min(text.size(), Size - 1));
}

// The description: the first line, then a line feed and the second line when there is one, cut
// to what the row holds with its terminating zero.
std::string Description(std::string_view first, std::string_view second, const LineProblems& report) {
  constexpr size_t Room = TrackDescriptionBytes - 1;
  const std::string_view firstKept = Cut(first, Room);
  std::string text(firstKept);
  bool cut = firstKept.size() < first.size();
  if (!second.empty()) {
    // The second line needs room for the line feed and at least one character.
    const size_t left = Room - text.size();
    const std::string_view secondKept = left >= 2 ? Cut(second, left - 1) : std::string_view();
    if (!secondKept.empty()) text += "\n" + std::string(secondKept);
    cut = cut || secondKept.size() < second.size();
  }
  if (cut) report("the description is longer than " + std::to_string(Room) + " bytes in Shift-JIS; it is cut");
  return text;
}

void ReadRow(std::string_view line, TrackRow& row, const LineProblems& report) {
  std::vector<std::string_view> fields = Fields(line);
  if (fields.size() > FieldCount) report("more than four fields; the ones after the fourth are ignored");
  fields.resize(FieldCount);
  if (PlainStem(fields[0])) {
    Store(row.Stem, fields[0]);
  } else if (!fields[0].empty()) {
    report("the stem is not 1 to 19 letters, digits, '_' or '-'; the row plays nothing");
  }
  if (std::optional<std::string> title = ShiftJisField(fields[1], "title", report)) {
    const std::string_view kept = Cut(*title, TrackTitleBytes - 1);
    if (kept.size() < title->size()) report("the title is longer than 19 bytes in Shift-JIS; it is cut");
    Store(row.Title, kept);
  }
  const std::string first = ShiftJisField(fields[2], "description's first line", report).value_or("");
  const std::string second = ShiftJisField(fields[3], "description's second line", report).value_or("");
  Store(row.Description, Description(first, second, report));
}

template <size_t Size>
std::string_view TextIn(const std::array<char, Size>& slot) {
  return {slot.data(), strnlen(slot.data(), Size)};
}

const TrackRow* RowOf(const TrackTable& table, int32_t k) {
  return k >= 0 && k < TrackCount ? &table[static_cast<size_t>(k)] : nullptr;
}

}  // namespace

std::vector<std::string> ReadTrackTable(std::span<const uint8_t> bytes, TrackTable& table) {
  table = TrackTable{};
  std::vector<std::string> problems;
  std::string_view file(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (file.starts_with(ByteOrderMark)) file.remove_prefix(ByteOrderMark.size());
  size_t row = 0;
  size_t lineNumber = 0;
  for (size_t at = 0; at < file.size();) {
    // One line without its line end (LF or CR LF); a last line without one is taken whole.
    const size_t feed = file.find('\n', at);
    const size_t end = feed == std::string_view::npos ? file.size() : feed;
    std::string_view line = file.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view content = Trimmed(line);
    if (content.empty() || content.front() == '#') continue;
    const LineProblems report(problems, lineNumber);
    if (row == TrackCount) {
      report("the room has 14 tracks; this line and the ones after it are ignored");
      break;
    }
    ReadRow(line, table[row], report);
    ++row;
  }
  return problems;
}

void LoadTrackFile() {
  MusicRoom.Tracks = TrackTable{};
  std::optional<std::vector<uint8_t>> bytes = platform::ReadFilePrefix(core::DataPath(TrackFileName), TrackFileLimit + 1);
  const std::string name = std::string("lume: ") + TrackFileName;
  if (!bytes) {
    platform::LogError(name + " cannot be read; the music room lists no tracks");
    return;
  }
  if (bytes->size() > TrackFileLimit) {
    platform::LogError(name + " is larger than 1 MiB; the music room lists no tracks");
    return;
  }
  for (const std::string& problem : ReadTrackTable(*bytes, MusicRoom.Tracks)) platform::LogError("lume: " + problem);
}

std::string_view TrackStemOf(const TrackTable& table, int32_t k) {
  const TrackRow* row = RowOf(table, k);
  return row ? TextIn(row->Stem) : std::string_view();
}

std::string_view TrackTitleOf(const TrackTable& table, int32_t k) {
  const TrackRow* row = RowOf(table, k);
  return row ? TextIn(row->Title) : std::string_view();
}

std::string_view TrackDescriptionOf(const TrackTable& table, int32_t k) {
  const TrackRow* row = RowOf(table, k);
  return row ? TextIn(row->Description) : std::string_view();
}

}  // namespace lume::screens

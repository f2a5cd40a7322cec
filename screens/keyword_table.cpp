// Reading the keyword file into the keyword table.
#include <cstring>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/platform.h"
#include "screens/keyword_list.h"

namespace lume::screens {
namespace {

bool LeadByte(char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; }

// Copies `text` into the zero-filled slot. Text longer than the slot keeps what fits with its
// terminating zero, cut before a two-byte character that would not fit whole; the rest is
// dropped, so it starts no new line.
template <size_t Size>
void CopyCut(std::array<char, Size>& slot, std::string_view text) {
  size_t length = text.size();
  if (length > Size - 1) {
    length = 0;
    while (true) {
      const size_t step = LeadByte(text[length]) ? 2 : 1;
      if (length + step > Size - 1) break;
      length += step;
    }
  }
  slot.fill(0);
  std::memcpy(slot.data(), text.data(), length);
}

template <size_t Size>
std::string_view TextIn(const std::array<char, Size>& slot) {
  return {slot.data(), strnlen(slot.data(), Size)};
}

}  // namespace

void KeywordTable::Clear() {
  for (KeywordTitle& title : Titles) title.fill(0);
  for (auto& lines : Lines) {
    for (KeywordLine& line : lines) line.fill(0);
  }
  LineCounts.fill(0);
}

// The table holds titles of 63 bytes, lines of 511 and 32 lines a keyword. A file that goes
// beyond them is cut (a title, a line) or dropped (the lines past the 32nd) to what the table
// holds, so that no file can write outside it.
void ReadKeywordTable(std::span<const uint8_t> bytes, KeywordTable& table) {
  table.Clear();
  const std::string_view file(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  int32_t keyword = 0;
  int32_t line = 0;
  size_t at = 0;
  while (at < file.size()) {
    // One line without its line end (LF or CR LF); a last line without one is taken whole.
    const size_t feed = file.find('\n', at);
    const size_t end = feed == std::string_view::npos ? file.size() : feed;
    std::string_view text = file.substr(at, end - at);
    at = end + 1;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (!text.empty() && text.front() == '@') {
      // An "@" right after another (no description between them) renames the same keyword.
      if (line != 0 && ++keyword == KeywordCount) return;
      CopyCut(table.Titles[static_cast<size_t>(keyword)], text.substr(1));
      line = 0;
    } else if (line < KeywordLineCount) {
      CopyCut(table.Lines[static_cast<size_t>(keyword)][static_cast<size_t>(line)], text);
      ++line;
    }
    table.LineCounts[static_cast<size_t>(keyword)] = line;
  }
}

void LoadKeywordFile() {
  // Relative to the current folder: the program makes the game folder current at start.
  platform::LimitedRead file = platform::ReadFileWithin("keyword.dat", KeywordFileLimit);
  if (file.outcome == platform::LimitedRead::Outcome::TooLarge) {
    platform::LogError("lume: keyword.dat is " + platform::TooLargeText(KeywordFileLimit) + "; the keyword list stays empty");
  }
  if (file) ReadKeywordTable(file.bytes, KeywordList.Table);
}

std::string_view KeywordTitleOf(const KeywordTable& table, int32_t k) {
  if (k < 0 || k >= KeywordCount) return {};
  return TextIn(table.Titles[static_cast<size_t>(k)]);
}

std::string_view KeywordLineOf(const KeywordTable& table, int32_t k, int32_t i) {
  if (k < 0 || k >= KeywordCount || i < 0 || i >= KeywordLineCount) return {};
  return TextIn(table.Lines[static_cast<size_t>(k)][static_cast<size_t>(i)]);
}

}  // namespace lume::screens

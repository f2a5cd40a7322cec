// The keyword list: a glossary of up to twelve keywords, opened over the game from the control
// bar. Its table is read from "keyword.dat" (docs/keyword_file.md) every time the screen opens;
// the keywords are buttons down the left side, and the one clicked shows its description in the
// translucent panel on the right (local to screens/).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace lume::screens {

inline constexpr int32_t KeywordCount = 12;
// The largest "keyword.dat" read; its twelve keywords of 32 lines are a few kilobytes.
inline constexpr uint64_t KeywordFileLimit = 1u << 20;
// Each keyword keeps at most 32 description lines; a title holds at most 63 bytes and a line at
// most 511, each with its terminating zero.
inline constexpr int32_t KeywordLineCount = 32;
inline constexpr size_t KeywordTitleBytes = 64;
inline constexpr size_t KeywordLineBytes = 512;

// The buttons by their index in the table: leave, then keyword k's row at `FirstKeywordRow` + k.
inline constexpr int32_t LeaveKeywords = 0;
inline constexpr int32_t FirstKeywordRow = 1;

using KeywordTitle = std::array<char, KeywordTitleBytes>;
using KeywordLine = std::array<char, KeywordLineBytes>;

// Zero-terminated Shift-JIS texts.
struct KeywordTable {
  std::array<KeywordTitle, KeywordCount> Titles{};
  std::array<std::array<KeywordLine, KeywordLineCount>, KeywordCount> Lines{};
  std::array<int32_t, KeywordCount> LineCounts{};
  // Every title and line empty, every count 0.
  void Clear();
};

struct KeywordListState {
  // Kept for the whole run: a missing file leaves the table of the previous opening.
  KeywordTable Table;
  // The keyword whose description is shown, -1 for none.
  int32_t Selected = -1;
  void reset();
};
extern KeywordListState KeywordList;

// Fills `table` from the bytes of a keyword file: an "@" line starts a keyword and names it, any
// other line is the next description line of the current keyword. Reading stops at a 13th
// keyword; a title is cut at 63 bytes, a line at 511 (never through a two-byte character), and
// lines past a keyword's 32nd are dropped, so no file writes outside the table.
void ReadKeywordTable(std::span<const uint8_t> bytes, KeywordTable& table);
// Reads "keyword.dat" from the current folder into the screen's table; when it cannot be read
// the table stays as it was.
void LoadKeywordFile();

// Keyword k's title and description line i as the table holds them.
std::string_view KeywordTitleOf(const KeywordTable& table, int32_t k);
std::string_view KeywordLineOf(const KeywordTable& table, int32_t k, int32_t i);

}  // namespace lume::screens

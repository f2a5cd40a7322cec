// Reading the game's UTF-8 table files (the music room's tracks, the gift box's voices): one row
// a line, fields separated by '|', converted to the Shift-JIS rows of the fixed-size tables they
// fill. Every problem is reported with the file's name and the line's number, and nothing is
// ever written past a field (local to screens/).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lume::screens {

// The most of a table file that is read: a larger file fills no row.
inline constexpr size_t TableFileLimit = 1 << 20;

// The problems of one line, each prefixed with the file's name and the line's number.
class LineProblems {
 public:
  LineProblems(std::vector<std::string>& problems, std::string_view file, size_t line)
      : problems_(problems), file_(file), line_(line) {}
  void operator()(const std::string& what) const {
    problems_.push_back(std::string(file_) + " line " + std::to_string(line_) + ": " + what);
  }

 private:
  std::vector<std::string>& problems_;
  std::string_view file_;
  size_t line_;
};

// Calls `row` with the row's number (from 0) for every line that is neither empty nor a comment
// ('#' first), after a byte-order mark; a line past `rowCount` rows is reported with
// `tooManyRows` and ends the reading. Returns every problem reported.
std::vector<std::string> ForEachTableRow(
    std::span<const uint8_t> bytes, std::string_view fileName, size_t rowCount, const std::string& tooManyRows,
    const std::function<void(size_t row, std::string_view line, const LineProblems& report)>& row);

// A line's fields, split at every '|', with the spaces and tabs around each dropped.
std::vector<std::string_view> TableFields(std::string_view line);

// The field in Shift-JIS; nothing (reported, naming the field) when it is not UTF-8 or holds a
// character the code page has no form for.
std::optional<std::string> ShiftJisField(std::string_view field, const std::string& name, const LineProblems& report);

// The longest start of the Shift-JIS `text` within `room` bytes that ends between two characters.
std::string_view CutShiftJis(std::string_view text, size_t room);

// Reads the game folder's table file `name`; nothing when it cannot be read or is larger than
// `TableFileLimit`, reported on standard error together with `otherwise` (what the screen then
// shows).
std::optional<std::vector<uint8_t>> ReadTableFile(const char* name, const std::string& otherwise);

// Fixed-size zero-terminated text fields.
template <size_t Size>
void StoreField(std::array<char, Size>& field, std::string_view text) {
  field.fill(0);
  std::memcpy(field.data(), text.data(), std::min(text.size(), Size - 1));
}

template <size_t Size>
std::string_view FieldText(const std::array<char, Size>& field) {
  return {field.data(), strnlen(field.data(), Size)};
}

}  // namespace lume::screens

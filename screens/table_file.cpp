/*
 * Turns a table file's bytes into rows of the screens' fixed-size tables. `ReadTableFile` loads
 * the file within the size limit, and `ForEachTableRow` hands each line that is neither blank nor
 * a '#' comment to a callback, with its row number and a reporter. The callback splits the line
 * with `TableFields`, converts its fields with `ShiftJisField` and shortens them with
 * `CutShiftJis`. Problems come back as strings naming the file and line.
 */
#include "screens/table_file.h"

#include "core/core.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace lume::screens {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // Both ends come from the same text, so once a non-blank byte is found the last one is at or
  // after it: "  a b\t" gives "a b", and an all-blank line gives empty.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The code page's lead bytes start two-byte characters; every other byte is one character.
size_t CharacterBytes(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC) ? 2 : 1;
}

}  // namespace

std::vector<std::string> ForEachTableRow(
    std::span<const uint8_t> bytes, std::string_view fileName, size_t rowCount, const std::string& tooManyRows,
    const std::function<void(size_t row, std::string_view line, const LineProblems& report)>& row) {
  std::vector<std::string> problems;
  std::string_view file(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (file.starts_with(ByteOrderMark)) file.remove_prefix(ByteOrderMark.size());
  size_t rows = 0;
  size_t lineNumber = 0;
  for (size_t at = 0; at < file.size();) {
    // One line without its line end (LF or CR LF); a last line without one is taken whole.
    const size_t feed = file.find('\n', at);
    const size_t end = feed == std::string_view::npos ? file.size() : feed;
    std::string_view line = file.substr(at, end - at);
    // This steps past the '\n'. For a last line without one it lands one past the end, which ends
    // the loop. Blank and comment lines still count in `lineNumber`, so reports give the file's
    // own line number.
    at = end + 1;
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view content = Trimmed(line);
    if (content.empty() || content.front() == '#') continue;
    const LineProblems report(problems, fileName, lineNumber);
    // Only a further data line reaches this: with `rowCount` 2, a third data line is reported and
    // reading stops, while trailing blank or comment lines report nothing.
    if (rows == rowCount) {
      report(tooManyRows);
      break;
    }
    row(rows, line, report);
    ++rows;
  }
  return problems;
}

std::vector<std::string_view> TableFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t at = 0;;) {
    const size_t bar = line.find('|', at);
    // A line without '|' is one field; "a||b" gives three, the middle one empty.
    fields.push_back(Trimmed(line.substr(at, bar == std::string_view::npos ? std::string_view::npos : bar - at)));
    if (bar == std::string_view::npos) return fields;
    at = bar + 1;
  }
}

std::optional<std::string> ShiftJisField(std::string_view field, const std::string& name, const LineProblems& report) {
  if (!platform::IsUtf8(field)) {
    report("the " + name + " is not UTF-8; it is left empty");
    return std::nullopt;
  }
  std::optional<std::string> encoded = platform::EncodeShiftJis(field);
  if (!encoded) report("the " + name + " has a character without a Shift-JIS form; it is left empty");
  return encoded;
}

std::string_view CutShiftJis(std::string_view text, size_t room) {
  size_t length = 0;
  while (length < text.size() && length + CharacterBytes(text[length]) <= room) length += CharacterBytes(text[length]);
  // A lead byte as the text's last byte counts as two, so `length` can pass the text's end by one;
  // the `std::min` keeps the cut inside the text.
  return text.substr(0, std::min(length, text.size()));
}

std::optional<std::vector<uint8_t>> ReadTableFile(const char* name, const std::string& otherwise) {
  // One byte over the limit is asked for, so a larger file shows up as a longer result without
  // being read whole.
  std::optional<std::vector<uint8_t>> bytes = platform::ReadFilePrefix(core::DataPath(name), TableFileLimit + 1);
  const std::string prefix = std::string("lume: ") + name;
  if (!bytes) {
    platform::LogError(prefix + " cannot be read; " + otherwise);
  } else if (bytes->size() > TableFileLimit) {
    platform::LogError(prefix + " is larger than 1 MiB; " + otherwise);
    bytes.reset();
  }
  return bytes;
}

}  // namespace lume::screens

// The lines of the debug lists, made from the switch and label names of the script package.
// The names are Shift-JIS; a line is laid out in its bytes, as the platform's printf would lay
// it out, and then turned into UTF-8 for the dialog.
#include <charconv>
#include <cstring>
#include <string_view>

#include "app/debug_tools.h"
#include "platform/files.h"
#include "script/script.h"

namespace lume::app {
namespace {

std::string_view NameBytes(const script::NameText& text) {
  return std::string_view(text.data(), strnlen(text.data(), text.size()));
}

// "%6d".
std::string Number6(int32_t value) {
  std::string digits = std::to_string(value);
  return digits.size() < 6 ? std::string(6 - digits.size(), ' ') + digits : digits;
}

}  // namespace

int32_t NamedSwitchCount() {
  int32_t count = 0;
  while (count < script::SwitchCount && !NameBytes(script::Package.SwitchNames[static_cast<size_t>(count)]).empty()) {
    ++count;
  }
  return count;
}

int32_t NamedLabelCount() {
  int32_t count = 0;
  while (count < script::LabelNameCount &&
         !NameBytes(script::Package.LabelNames[static_cast<size_t>(count)].First).empty()) {
    ++count;
  }
  return count;
}

std::string SwitchName(int32_t index) {
  return platform::DecodeShiftJis(NameBytes(script::Package.SwitchNames[static_cast<size_t>(index)]));
}

std::string SwitchLine(int32_t index) {
  std::string line = Number6(script::Interpreter.Switches[static_cast<size_t>(index)]) + " : ";
  line += NameBytes(script::Package.SwitchNames[static_cast<size_t>(index)]);
  return platform::DecodeShiftJis(line);
}

std::string LabelLine(int32_t label) {
  const script::LabelNameRecord& record = script::Package.LabelNames[static_cast<size_t>(label)];
  std::string second(NameBytes(record.Second));
  if (second.size() < 32) second.append(32 - second.size(), ' ');
  std::string line = Number6(label) + " : " + second + " : ";
  line += NameBytes(record.First);
  return platform::DecodeShiftJis(line);
}

std::optional<int32_t> ParseSwitchValue(const std::string& text) {
  size_t first = text.find_first_not_of(" \t");
  size_t last = text.find_last_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // from_chars takes no plus sign.
  if (*begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace lume::app

// Reading the gift box's voice file (UTF-8 text, docs/gift_voice_file.md) into the voice
// tables, whose names hold Shift-JIS.
#include <algorithm>
#include <optional>
#include <vector>

#include "core/core.h"
#include "platform/platform.h"
#include "screens/gift_box.h"
#include "screens/table_file.h"

namespace lume::screens {
namespace {

// A line's fields: the folder, then the twelve voices.
constexpr size_t FieldCount = 1 + GiftVoiceCount;

// One name inside its folder: the separators of either platform, a drive's colon, control
// characters and the names of the folder itself and its parent could reach outside it. Checked
// on the UTF-8 text, since a Shift-JIS character's second byte may be a backslash.
bool PlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F;
  });
}

// The field as a name of the table, or nothing (reported) when it cannot be one. A name is never
// cut: a shorter one would name another file.
std::optional<std::string> NameField(std::string_view field, const std::string& what, bool wave,
                                     const LineProblems& report) {
  if (field.empty()) return std::nullopt;
  if (!PlainName(field)) {
    report("the " + what + " is not one plain name; it is left empty");
    return std::nullopt;
  }
  if (wave && !core::EndsWithIgnoringCase(std::string(field), ".wav")) {
    report("the " + what + " is not a .wav file; it is left empty");
    return std::nullopt;
  }
  std::optional<std::string> name = ShiftJisField(field, what, report);
  if (name && name->size() > GiftNameBytes - 1) {
    report("the " + what + " is longer than 63 bytes in Shift-JIS; it is left empty");
    return std::nullopt;
  }
  return name;
}

void ReadRow(std::string_view line, size_t c, GiftVoiceTable& table, const LineProblems& report) {
  std::vector<std::string_view> fields = TableFields(line);
  if (fields.size() > FieldCount) report("more than thirteen fields; the ones after the thirteenth are ignored");
  fields.resize(FieldCount);
  if (std::optional<std::string> folder = NameField(fields[0], "folder", false, report)) {
    StoreField(table.Folders[c], *folder);
  }
  for (size_t v = 0; v < GiftVoiceCount; ++v) {
    if (std::optional<std::string> file = NameField(fields[v + 1], "file of voice " + std::to_string(v + 1), true, report)) {
      StoreField(table.Files[c][v], *file);
    }
  }
}

bool InTable(int32_t c, int32_t v) { return c >= 0 && c < GiftCharacterCount && v >= 0 && v < GiftVoiceCount; }

}  // namespace

std::vector<std::string> ReadGiftVoiceTable(std::span<const uint8_t> bytes, GiftVoiceTable& table) {
  table = GiftVoiceTable{};
  return ForEachTableRow(bytes, GiftVoiceFileName, GiftCharacterCount,
                         "the gift box has 10 characters; this line and the ones after it are ignored",
                         [&table](size_t c, std::string_view line, const LineProblems& report) {
                           ReadRow(line, c, table, report);
                         });
}

void LoadGiftVoiceFile() {
  GiftBox.Voices = GiftVoiceTable{};
  const std::optional<std::vector<uint8_t>> bytes = ReadTableFile(GiftVoiceFileName, "no character has voices");
  if (!bytes) return;
  for (const std::string& problem : ReadGiftVoiceTable(*bytes, GiftBox.Voices)) platform::LogError("lume: " + problem);
}

std::string_view GiftVoiceFileOf(const GiftVoiceTable& table, int32_t c, int32_t v) {
  if (!InTable(c, v)) return {};
  return FieldText(table.Files[static_cast<size_t>(c)][static_cast<size_t>(v)]);
}

std::optional<std::string> GiftVoicePath(const GiftVoiceTable& table, int32_t c, int32_t v) {
  const std::string_view file = GiftVoiceFileOf(table, c, v);
  if (file.empty()) return std::nullopt;
  const std::string_view folder = FieldText(table.Folders[static_cast<size_t>(c)]);
  if (folder.empty()) return std::nullopt;
  return "gift\\" + std::string(folder) + "\\" + std::string(file);
}

}  // namespace lume::screens

/*
 * Holds the runtime's settings file as a list of lines, each keeping its original text, so Text
 * writes comments, blank lines and unreadable lines back in place. Parse gives a line a key and
 * value only when the part before the first '=' is a valid key. Get reads, and Set rewrites, the
 * last line with that key. LoadUserSettings and SaveUserSettings move the text between this list
 * and the file.
 */
#include "platform/user_settings.h"

#include <cctype>
#include <cstdlib>

#include "platform/files.h"

namespace lume::platform {
namespace {

std::string Trim(const std::string& text) {
  // Only spaces, tabs and carriage returns are trimmed, so CR LF lines parse like LF lines.
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool IsKey(const std::string& key) {
  if (key.empty()) return false;
  for (char c : key) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
  }
  return true;
}

}  // namespace

UserSettings UserSettings::Parse(const std::string& text, const std::string& fileName,
                                 std::vector<std::string>& warnings) {
  UserSettings settings;
  size_t start = 0;
  int number = 0;
  // A final newline ends the loop without adding an empty line: "a = 1\n" gives one line, and "a =
  // 1\n\n" gives two.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    Line line{text.substr(start, end - start), {}, {}};
    start = end + 1;
    ++number;
    const std::string content = Trim(line.text);
    if (!content.empty() && content[0] != '#') {
      const size_t equals = content.find('=');
      // Only the first '=' splits, so "x.y = a=b" gives key "x.y" and value "a=b". A line with no
      // '=' gets an empty key, which fails IsKey and adds a warning.
      std::string key = equals == std::string::npos ? std::string() : Trim(content.substr(0, equals));
      if (IsKey(key)) {
        line.key = key;
        line.value = Trim(content.substr(equals + 1));
      } else {
        warnings.push_back(fileName + ":" + std::to_string(number) + ": not a 'key = value' line, ignored");
      }
    }
    // Every line is kept, whether it was warned about or not.
    settings.lines_.push_back(std::move(line));
  }
  return settings;
}

std::optional<std::string> UserSettings::Get(const std::string& key) const {
  for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
    if (line->key == key) return line->value;
  }
  return std::nullopt;
}

void UserSettings::Set(const std::string& key, const std::string& value) {
  // The replaced line is rewritten as "key = value", so its original spacing is lost.
  Line replacement{key + " = " + value, key, value};
  for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
    if (line->key == key) {
      *line = std::move(replacement);
      return;
    }
  }
  lines_.push_back(std::move(replacement));
}

std::string UserSettings::Text() const {
  std::string text;
  // Every line ends in a newline, so a file that lacked a final one gains it.
  for (const Line& line : lines_) text += line.text + "\n";
  return text;
}

std::string UserSettingsPath() {
  const std::string folder = UserBaseFolder("XDG_CONFIG_HOME", ".config");
  return folder.empty() ? folder : folder + "lume.conf";
}

UserSettings LoadUserSettings(const std::string& path, std::vector<std::string>& warnings) {
  std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);
  // A file that cannot be read gives empty settings and no warning.
  if (!bytes) return UserSettings{};
  return UserSettings::Parse(std::string(bytes->begin(), bytes->end()), path, warnings);
}

WriteResult SaveUserSettings(const std::string& path, const UserSettings& settings) {
  const std::string text = settings.Text();
  return WriteWholeFile(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace lume::platform

// The text files: read when they are needed, never written; a missing one is left behind empty.
#include "save/system_text_files.h"

#include <array>
#include <cstring>

#include "save/save.h"
#include "save/system_file_io.h"

namespace lume::save {
namespace {

using TextBytes = std::array<uint8_t, SystemTextReadSize>;

// The bytes of one read of the file into `bytes`; none when it cannot be opened.
std::span<const uint8_t> ReadTextBytes(const char* name, TextBytes& bytes) {
  std::optional<size_t> got = ReadSystemFile(name, bytes);
  if (!got) CreateSystemFile(name);
  return std::span(bytes.data(), got.value_or(0));
}

// The buffer is cleared first, so the text is always zero-terminated.
void StoreText(std::array<char, SystemTextSize>& buffer, const std::string& text) {
  buffer.fill(0);
  std::memcpy(buffer.data(), text.data(), text.size());
}

}  // namespace

std::string ParseSystemText(std::span<const uint8_t> bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size() && i < SystemTextReadSize; ++i) {
    if (bytes[i] == '\r' || bytes[i] == 0) break;
    text += static_cast<char>(bytes[i]);
  }
  if (text.size() > SystemTextSize - 1) text.resize(SystemTextSize - 1);
  return text;
}

std::string ReadGameStem() {
  TextBytes bytes{};
  return ParseGameStem(ReadTextBytes("sin.dat", bytes));
}

void LoadMusicFileInfo() {
  TextBytes bytes{};
  StoreText(System.MusicPath, ParseSystemText(ReadTextBytes("bgm_path.dat", bytes)));
  StoreText(System.MusicType, ParseSystemText(ReadTextBytes("bgm_type.dat", bytes)));
}

}  // namespace lume::save

#include "gfx/sjis_characters.h"

#include <array>
#include <string>

#include "platform/files.h"

namespace lume::gfx::text {
namespace {

bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrailByte(uint8_t b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// The only code point of a UTF-8 string, or the replacement when it holds none or several.
uint32_t SoleCodePoint(const std::string& utf8) {
  if (utf8.empty()) return ReplacementCharacter;
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  uint32_t codePoint;
  size_t length;
  if (s[0] < 0x80) {
    codePoint = s[0];
    length = 1;
  } else if ((s[0] & 0xE0) == 0xC0) {
    codePoint = s[0] & 0x1Fu;
    length = 2;
  } else if ((s[0] & 0xF0) == 0xE0) {
    codePoint = s[0] & 0x0Fu;
    length = 3;
  } else if ((s[0] & 0xF8) == 0xF0) {
    codePoint = s[0] & 0x07u;
    length = 4;
  } else {
    return ReplacementCharacter;
  }
  if (utf8.size() != length) return ReplacementCharacter;
  for (size_t i = 1; i < length; ++i) {
    if ((s[i] & 0xC0) != 0x80) return ReplacementCharacter;
    codePoint = codePoint << 6 | (s[i] & 0x3Fu);
  }
  return codePoint;
}

// Code points by character bytes (one-byte characters below 0x100, two-byte ones as lead << 8
// | trail); 0 until the character is first met.
std::array<uint32_t, 0x10000>& KnownCharacters() {
  static std::array<uint32_t, 0x10000> known{};
  return known;
}

}  // namespace

TextCharacter CharacterAt(std::string_view text, size_t offset) {
  const auto lead = static_cast<uint8_t>(text[offset]);
  TextCharacter character;
  uint32_t key = lead;
  if (IsLeadByte(lead) && offset + 1 < text.size() && IsTrailByte(static_cast<uint8_t>(text[offset + 1]))) {
    character.bytes = 2;
    key = static_cast<uint32_t>(lead) << 8 | static_cast<uint8_t>(text[offset + 1]);
  }
  uint32_t& known = KnownCharacters()[key];
  if (known == 0) {
    known = IsLeadByte(lead) && character.bytes == 1
                ? ReplacementCharacter
                : SoleCodePoint(platform::DecodeShiftJis(text.substr(offset, static_cast<size_t>(character.bytes))));
  }
  character.codePoint = known;
  return character;
}

}  // namespace lume::gfx::text

// Splitting Shift-JIS (code page 932) text into characters and finding their Unicode code
// points (local to gfx/). Each distinct character is converted once, through the platform's
// code page conversion, and remembered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lume::gfx::text {

// Drawn for bytes that are not a character of the code page.
inline constexpr uint32_t ReplacementCharacter = 0xFFFD;

struct TextCharacter {
  int32_t bytes = 1;  // 1 or 2
  uint32_t codePoint = ReplacementCharacter;
};

// The character that starts at `offset` (before the end of `text`). A lead byte followed by a
// byte that cannot trail it is a one-byte character of its own, drawn as the replacement.
TextCharacter CharacterAt(std::string_view text, size_t offset);

}  // namespace lume::gfx::text

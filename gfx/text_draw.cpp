// The three text drawing variants. Glyph coverage from the platform is blended into the canvas
// in the text colour; pixels without coverage keep what the canvas holds.
#include <algorithm>

#include "gfx/sjis_characters.h"
#include "gfx/text.h"
#include "gfx/text_fonts.h"

namespace lume::gfx {
namespace {

void BlendGlyph(Canvas& target, int64_t left, int64_t top, const platform::GlyphCoverage& glyph, uint32_t colour) {
  const int64_t x0 = std::max<int64_t>(left, 0), x1 = std::min<int64_t>(left + glyph.width, target.Width());
  const int64_t y0 = std::max<int64_t>(top, 0), y1 = std::min<int64_t>(top + glyph.height, target.Height());
  if (x0 >= x1 || y0 >= y1) return;
  const uint32_t ink[3] = {colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF};  // blue, green, red
  for (int64_t y = y0; y < y1; ++y) {
    const uint8_t* coverage = glyph.coverage + (y - top) * glyph.width + (x0 - left);
    uint8_t* pixel = target.Row(static_cast<int32_t>(y)) + x0 * 3;
    for (int64_t x = x0; x < x1; ++x, ++coverage, pixel += 3) {
      // Coverage 0..255 as a weight 0..256 of the ink, so full coverage is exactly the ink.
      const uint32_t weight = *coverage + (*coverage >> 7);
      if (weight == 0) continue;
      for (int k = 0; k < 3; ++k) pixel[k] = static_cast<uint8_t>((ink[k] * weight + pixel[k] * (256 - weight)) >> 8);
    }
  }
}

void DrawString(Canvas& target, platform::FontHandle font, int32_t cellHeight, int32_t x, int32_t y,
                std::string_view text, uint32_t colour) {
  if (font == 0 || !target.HoldsPicture()) return;
  // Every one-byte character is half a cell wide and every two-byte one a whole cell, as in the
  // fixed-pitch face the game was made for.
  const int32_t halfWidth = cellHeight / 2;
  int64_t penX = x;
  for (size_t offset = 0; offset < text.size() && text[offset] != 0;) {
    const text::TextCharacter character = text::CharacterAt(text, offset);
    if (const platform::GlyphCoverage* glyph = platform::RenderGlyph(font, character.codePoint)) {
      BlendGlyph(target, penX + glyph->left, static_cast<int64_t>(y) + glyph->top, *glyph, colour);
    }
    penX += static_cast<int64_t>(halfWidth) * character.bytes;
    offset += static_cast<size_t>(character.bytes);
  }
}

void DrawWithShadow(Canvas& target, platform::FontHandle font, int32_t cellHeight, int32_t x, int32_t y,
                    std::string_view text, uint32_t colour, uint32_t shadow) {
  DrawString(target, font, cellHeight, x + 1, y + 1, text, shadow);
  DrawString(target, font, cellHeight, x, y, text, colour);
}

}  // namespace

void DrawShadowTextMedium(Canvas& target, int32_t x, int32_t y, std::string_view text, uint32_t colour,
                          uint32_t shadow) {
  DrawWithShadow(target, text::TextFonts().medium, MediumFontHeight, x, y, text, colour, shadow);
}

void DrawShadowTextSmall(Canvas& target, int32_t x, int32_t y, std::string_view text, uint32_t colour,
                         uint32_t shadow) {
  DrawWithShadow(target, text::TextFonts().small, SmallFontHeight, x, y, text, colour, shadow);
}

void DrawTextSmall(Canvas& target, int32_t x, int32_t y, std::string_view text, uint32_t colour) {
  DrawString(target, text::TextFonts().small, SmallFontHeight, x, y, text, colour);
}

}  // namespace lume::gfx

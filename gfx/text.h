// Text and numbers on canvases. Strings are Shift-JIS (code page 932) bytes ending at the first
// zero byte (or the end of the view). Text is drawn antialiased over what the canvas holds, with
// the top-left corner of the text cell at (x, y); one-byte characters are half a cell height
// wide, two-byte characters a cell height. Colours are 0x00BBGGRR (red in the low byte).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/canvas.h"

namespace lume::gfx {

// Cell heights of the two fonts.
inline constexpr int32_t MediumFontHeight = 24;
inline constexpr int32_t SmallFontHeight = 16;

inline constexpr uint32_t ColourRef(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<uint32_t>(red) | static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(blue) << 16;
}

// Creates the medium and the small font. Returns 1, or 0 with `error` set (naming the font
// package to install) when no face is available; text drawn without fonts draws nothing.
int CreateFonts(std::string& error);
// Deletes the medium, then the small font.
void DeleteFonts();

// The text in `colour` over a one-pixel shadow in `shadow`, drawn first at (x + 1, y + 1). The
// script sets the shadow colour (its sixth colour triple); callers pass it in.
void DrawShadowTextMedium(Canvas& target, int32_t x, int32_t y, std::string_view text, uint32_t colour,
                          uint32_t shadow);
void DrawShadowTextSmall(Canvas& target, int32_t x, int32_t y, std::string_view text, uint32_t colour,
                         uint32_t shadow);
// The text without shadow, small font.
void DrawTextSmall(Canvas& target, int32_t x, int32_t y, std::string_view text, uint32_t colour);

// n (non-negative) as a string of full-width digits, "%d" and "%02d" style. The result lives
// in one buffer that the next conversion overwrites.
const char* FullWidthNumber(int32_t n);
const char* FullWidthNumber2(int32_t n);

// Text on MainCanvas, one character at a time on a grid: the character at byte offset k is
// drawn at (x + 8k, y) with DrawShadowTextSmall, or (x + 12k, y) with DrawShadowTextMedium. A
// byte of 0x80 or above starts a two-byte character. Return 1.
int DrawGridText(int32_t x, int32_t y, std::string_view text, uint32_t colour, uint32_t shadow);
int DrawGridTextMedium(int32_t x, int32_t y, std::string_view text, uint32_t colour, uint32_t shadow);

}  // namespace lume::gfx

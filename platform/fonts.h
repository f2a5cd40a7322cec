// Glyphs of the game's Japanese gothic face, as coverage bitmaps the game blends into its own
// pictures. The face "ＭＳ ゴシック" is looked up through fontconfig; where it is not installed,
// IPAGothic (package fonts-ipafont-gothic) stands in, whose metrics are the same: the em is the
// cell height, half-width characters are half an em wide and full-width ones one em.
#pragma once

#include <cstdint>
#include <string>

namespace lume::platform {

// A font at one cell height; 0 is no font.
using FontHandle = uint32_t;

// A rendered glyph: 8-bit coverage (0 = background, 255 = full ink), grey-scale antialiased,
// placed relative to the top-left corner of its text cell.
struct GlyphCoverage {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  const uint8_t* coverage = nullptr;  // width * height bytes, top row first
};

// Opens the face at `cellHeight` pixels. Returns 0 and sets `error` (naming the package to
// install) when no usable face is found.
FontHandle CreateFont(int32_t cellHeight, std::string& error);
void DeleteFont(FontHandle font);

// The glyph of a Unicode code point; a code point the face lacks gives the face's glyph for
// missing characters. Rendered once, then served from the font's cache, so the pointer stays
// valid until the font is deleted. Null for a handle that is not an open font.
const GlyphCoverage* RenderGlyph(FontHandle font, uint32_t codePoint);

}  // namespace lume::platform

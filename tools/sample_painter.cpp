/*
 * Implements the Painter's drawing on its 24-bit picture. Every shape goes through Put, which
 * drops pixels outside the picture, clamps each channel to 0..255 and stores the bytes in blue,
 * green, red order. Blend reads a pixel back with Get and mixes it toward a colour. Fill, Panel,
 * Lozenge and Text are loops over Put, and Text draws each character from the 5 x 7 bitmaps that
 * Glyph returns.
 */
#include "tools/sample_painter.h"

#include <cstdlib>

namespace lume::tools {
namespace {

// A 5 x 7 pixel font for the few letters the pictures carry.
const char* Glyph(char c) {
  // Each string holds 35 '0'/'1' characters, seven rows of five, read row by row from the top.
  switch (c) {
    case '0': return "01110100011001110101110011000101110";
    case '1': return "00100011000010000100001000010001110";
    case '2': return "01110100010000100010001000100011111";
    case '3': return "11110000010000101110000010000111110";
    case '4': return "00010001100101010010111110001000010";
    case '5': return "11111100001111000001000011000101110";
    case '6': return "00110010001000011110100011000101110";
    case '7': return "11111000010001000100010000100001000";
    case '8': return "01110100011000101110100011000101110";
    case '9': return "01110100011000101111000010001001100";
    case 'A': return "01110100011000111111100011000110001";
    case 'C': return "01110100011000010000100001000101110";
    case 'D': return "11100100101000110001100011001011100";
    case 'E': return "11111100001000011110100001000011111";
    case 'G': return "01110100011000010111100011000101111";
    case 'H': return "10001100011000111111100011000110001";
    case 'I': return "01110001000010000100001000010001110";
    case 'K': return "10001100101010011000101001001010001";
    case 'L': return "10000100001000010000100001000011111";
    case 'M': return "10001110111010110101100011000110001";
    case 'O': return "01110100011000110001100011000101110";
    case 'Q': return "01110100011000110001101011001001101";
    case 'R': return "11110100011000111110101001001010001";
    case 'S': return "01111100001000001110000010000111110";
    case 'U': return "10001100011000110001100011000101110";
    case 'V': return "10001100011000110001100010101000100";
    case 'Y': return "10001100011000101010001000010000100";
    case '<': return "00010001000100010000010000010000010";
    case '>': return "01000001000001000001000100010001000";
    // Any other character, lowercase letters included, gets a blank glyph: it draws nothing but
    // still takes up its cell.
    default: return "00000000000000000000000000000000000";
  }
}

}  // namespace

void Painter::Put(int32_t x, int32_t y, Colour c) {
  if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height) return;
  uint8_t* p = picture_.Row(y) + x * 3;
  p[0] = static_cast<uint8_t>(std::clamp(c.b, 0, 255));
  p[1] = static_cast<uint8_t>(std::clamp(c.g, 0, 255));
  p[2] = static_cast<uint8_t>(std::clamp(c.r, 0, 255));
}

void Painter::Blend(int32_t x, int32_t y, Colour c, double amount) {
  // The bounds check must come first because Get reads the row without checking it.
  if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height) return;
  Put(x, y, Mix(Get(x, y), c, amount));
}

void Painter::Fill(int32_t x, int32_t y, int32_t w, int32_t h, Colour c) {
  for (int32_t j = y; j < y + h; ++j) {
    for (int32_t i = x; i < x + w; ++i) Put(i, j, c);
  }
}

void Painter::Panel(int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, Colour border, Colour top,
                    Colour bottom) {
  for (int32_t j = 0; j < h; ++j) {
    for (int32_t i = 0; i < w; ++i) {
      // (cx, cy) is the nearest point of the rectangle shrunk by radius on every side. With w 30
      // and radius 6, pixel (0, 0) gives (6, 6) and d ≈ 8.49, so it is skipped as outside the
      // corner.
      int32_t cx = std::clamp(i, radius, w - 1 - radius);
      int32_t cy = std::clamp(j, radius, h - 1 - radius);
      double d = std::hypot(i - cx, j - cy);
      if (d > radius) continue;
      // Pixels within two of the curve or the straight sides are border; the rest take the
      // gradient, where max(1, h - 1) avoids dividing by zero when h is 1.
      bool edge = d > radius - 2 || i < 2 || j < 2 || i >= w - 2 || j >= h - 2;
      Put(x + i, y + j, edge ? border : Mix(top, bottom, static_cast<double>(j) / std::max(1, h - 1)));
    }
  }
}

void Painter::Lozenge(int32_t cx, int32_t cy, int32_t radius, Colour c) {
  for (int32_t dy = -radius; dy <= radius; ++dy) {
    for (int32_t dx = -radius; dx <= radius; ++dx) {
      // This keeps pixels whose steps across plus down are at most radius, so radius 4 paints 41
      // pixels.
      if (std::abs(dx) + std::abs(dy) <= radius) Put(cx + dx, cy + dy, c);
    }
  }
}

void Painter::Text(int32_t x, int32_t y, const std::string& text, int scale, Colour c) {
  for (size_t n = 0; n < text.size(); ++n) {
    const char* bits = Glyph(text[n]);
    for (int row = 0; row < 7; ++row) {
      for (int col = 0; col < 5; ++col) {
        if (bits[row * 5 + col] != '1') continue;
        // Each character advances 6 font columns, five plus a gap, times scale. At scale 8 the
        // second character starts 48 pixels right of x.
        Fill(x + (static_cast<int32_t>(n) * 6 + col) * scale, y + row * scale, scale, scale, c);
      }
    }
  }
}

}  // namespace lume::tools

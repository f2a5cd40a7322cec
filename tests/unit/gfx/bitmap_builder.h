// Bitmap files of every kind the reader takes, assembled byte by byte for the tests, with the
// picture each should decode to.
#pragma once

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "platform/picture_decode.h"

namespace lume::gfx::testing {

// What BuildBitmap writes: the defaults give a 5 x 3, 24-bit, bottom-up file with the 40-byte
// header, and the seed alone decides the random colours, so a layout always yields the same bytes.
struct BitmapLayout {
  int32_t width = 5;
  int32_t height = 3;
  int bitCount = 24;
  uint32_t compression = 0;  // 0 plain, 3 bit fields
  bool topDown = false;
  bool coreHeader = false;    // the 12-byte header with 3-byte palette entries
  uint32_t colourCount = 0;   // palette entries stored (0: all)
  // Read only when compression is 3, as red, green, blue.
  uint32_t masks[3] = {0, 0, 0};
  uint32_t seed = 1;
};

// The file bytes and the picture a correct reader makes of them, top row first, three bytes a
// pixel in blue, green, red order.
struct BuiltBitmap {
  std::vector<uint8_t> file;
  platform::Picture24 expected;
};

// Little-endian, as bitmap fields are stored; at() throws instead of writing past the buffer.
inline void Put16(std::vector<uint8_t>& out, size_t at, uint32_t value) {
  out.at(at) = static_cast<uint8_t>(value);
  out.at(at + 1) = static_cast<uint8_t>(value >> 8);
}
inline void Put32(std::vector<uint8_t>& out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
}

// The value of a mask's channel for an 8-bit colour, and back as the reader widens it.
inline uint32_t Narrow(uint8_t value, uint32_t mask) {
  if (mask == 0) return 0;
  int shift = __builtin_ctz(mask);
  int bits = __builtin_popcount(mask);
  // Keeps a channel's top bits: for mask 0x7C00 (shift 10, 5 bits) the value 200 becomes 200 >> 3
  // = 25, placed as 25 << 10; a 10-bit mask instead shifts the value up by 2.
  uint32_t narrowed = bits >= 8 ? static_cast<uint32_t>(value) << (bits - 8) : value >> (8 - bits);
  return narrowed << shift;
}
inline uint8_t Widen(uint32_t pixel, uint32_t mask) {
  if (mask == 0) return 0;
  int shift = __builtin_ctz(mask);
  int bits = __builtin_popcount(mask);
  uint32_t value = (pixel & mask) >> shift;
  if (bits >= 8) return static_cast<uint8_t>(value >> (bits - 8));
  uint32_t widened = 0;
  int filled = 0;
  // Narrower channels repeat their bits until 8 are filled, so 0 stays 0 and a full channel gives
  // 255: the 5-bit value 25 gives 25 << 5 | 25 = 825 over 10 bits, and 825 >> 2 = 206.
  for (; filled < 8; filled += bits) widened = (widened << bits) | value;
  return static_cast<uint8_t>(widened >> (filled - 8));
}

inline BuiltBitmap BuildBitmap(const BitmapLayout& layout) {
  std::mt19937 random(layout.seed);
  BuiltBitmap built;
  built.expected.Allocate(layout.width, layout.height);
  bool indexed = layout.bitCount <= 8;
  uint32_t most = indexed ? 1u << layout.bitCount : 0;
  uint32_t stored = indexed ? (layout.colourCount ? layout.colourCount : most) : 0;
  size_t headerSize = layout.coreHeader ? 12 : 40;
  size_t entrySize = layout.coreHeader ? 3 : 4;
  size_t masksSize = layout.compression == 3 ? 12 : 0;
  size_t paletteAt = 14 + headerSize + masksSize;
  size_t pixelsAt = paletteAt + stored * entrySize;
  // Rows are padded to whole 4-byte words: 5 pixels of 24 bits take 15 bytes and a row of 16,
  // while 33 pixels of 1 bit take 8.
  size_t rowBytes = ((static_cast<size_t>(layout.width) * layout.bitCount + 31) / 32) * 4;
  std::vector<uint8_t>& file = built.file;
  file.assign(pixelsAt + rowBytes * layout.height, 0);
  file[0] = 'B';
  file[1] = 'M';
  Put32(file, 2, static_cast<uint32_t>(file.size()));
  Put32(file, 10, static_cast<uint32_t>(pixelsAt));
  Put32(file, 14, static_cast<uint32_t>(headerSize));
  if (layout.coreHeader) {
    Put16(file, 18, layout.width);
    Put16(file, 20, layout.height);
    Put16(file, 22, 1);
    Put16(file, 24, layout.bitCount);
  } else {
    Put32(file, 18, static_cast<uint32_t>(layout.width));
    // A negative height marks the rows as stored top row first.
    Put32(file, 22, static_cast<uint32_t>(layout.topDown ? -layout.height : layout.height));
    Put16(file, 26, 1);
    Put16(file, 28, layout.bitCount);
    Put32(file, 30, layout.compression);
    Put32(file, 46, layout.colourCount);
    for (int i = 0; i < 3 && masksSize; ++i) Put32(file, 54 + 4 * i, layout.masks[i]);
  }
  // Colours are kept three to an entry for the expected picture; a 4-byte file entry leaves its
  // fourth byte at 0.
  std::vector<uint8_t> palette(stored * 3);
  for (uint32_t i = 0; i < stored; ++i) {
    for (int c = 0; c < 3; ++c) {
      palette[i * 3 + c] = static_cast<uint8_t>(random());
      file[paletteAt + i * entrySize + c] = palette[i * 3 + c];
    }
  }
  // Without bit fields the 16-bit layout is 5-5-5 and the 32-bit one 8-8-8, red in the highest
  // channel.
  uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
  if (layout.bitCount == 32) {
    masks[0] = 0xFF0000;
    masks[1] = 0xFF00;
    masks[2] = 0xFF;
  }
  if (layout.compression == 3) std::memcpy(masks, layout.masks, sizeof masks);
  for (int32_t row = 0; row < layout.height; ++row) {
    uint8_t* out = file.data() + pixelsAt + rowBytes * row;
    int32_t y = layout.topDown ? row : layout.height - 1 - row;
    uint8_t* expected = built.expected.Row(y);
    for (int32_t x = 0; x < layout.width; ++x) {
      uint8_t* pixel = expected + x * 3;
      if (indexed) {
        // Indexes past the stored palette decode to black.
        uint32_t index = random() % most;
        int bit = x * layout.bitCount;
        // Pixels pack from the high bits down: at 4 bits, x = 0 fills the high nibble (shift 4)
        // and x = 1 the low one (shift 0).
        out[bit / 8] |= static_cast<uint8_t>(index << (8 - layout.bitCount - bit % 8));
        if (index < stored) std::memcpy(pixel, &palette[index * 3], 3);
      } else if (layout.bitCount == 24) {
        for (int c = 0; c < 3; ++c) out[x * 3 + c] = pixel[c] = static_cast<uint8_t>(random());
      } else {
        uint8_t bgr[3] = {static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                          static_cast<uint8_t>(random())};
        uint32_t value = Narrow(bgr[2], masks[0]) | Narrow(bgr[1], masks[1]) | Narrow(bgr[0], masks[2]);
        for (int b = 0; b < layout.bitCount / 8; ++b) out[x * layout.bitCount / 8 + b] = static_cast<uint8_t>(value >> (8 * b));
        // The expected colour is the widened value, not the random byte, since narrowing to the
        // mask's width loses low bits.
        pixel[0] = Widen(value, masks[2]);
        pixel[1] = Widen(value, masks[1]);
        pixel[2] = Widen(value, masks[0]);
      }
    }
  }
  return built;
}

}  // namespace lume::gfx::testing

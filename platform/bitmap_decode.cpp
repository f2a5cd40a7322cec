// Our own strict reader of bitmap files. Every field that sizes a buffer or indexes a table is
// checked against the file before use: sides 1..MaxPictureSide, palettes and pixel rows inside
// the file, palette indexes inside a 256-entry table (entries the file does not give are black).
#include <bit>
#include <cstring>

#include "platform/picture_decode.h"

namespace lume::platform {
namespace {

// Values of the header's compression field that ReadLayout accepts; any other is refused.
constexpr uint32_t Rgb = 0;
constexpr uint32_t Rle8 = 1;
constexpr uint32_t Rle4 = 2;
constexpr uint32_t BitFields = 3;
constexpr uint32_t AlphaBitFields = 6;

// Little-endian, as the file stores them; callers check the bytes lie inside `b`.
uint16_t U16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
uint32_t U32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// One colour channel of a 16- or 32-bit pixel: its mask, where it starts and how wide it is.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
};

// False for a mask whose bits are not contiguous.
bool MakeChannel(uint32_t mask, Channel& channel) {
  // A zero mask gives a channel of no bits, which ChannelValue reads as 0.
  channel = Channel{mask, 0, 0};
  if (mask == 0) return true;
  channel.shift = std::countr_zero(mask);
  uint32_t field = mask >> channel.shift;
  // The shifted mask is all ones exactly when it shares no bit with itself plus one: 0x03E0 gives
  // shift 5 and field 0x1F, and 0x1F & 0x20 is 0; 0x5 & 0x6 is 4, so mask 0x5 is refused.
  if ((field & (field + 1)) != 0) return false;
  channel.bits = std::popcount(field);
  return true;
}

// The channel's value widened to 8 bits by repeating its bit pattern (so the largest value
// becomes 255), or narrowed to its top 8 bits.
uint8_t ChannelValue(uint32_t pixel, const Channel& channel) {
  if (channel.bits == 0) return 0;
  uint32_t value = (pixel & channel.mask) >> channel.shift;
  // Channels of 8 or more bits keep their top 8.
  if (channel.bits >= 8) return static_cast<uint8_t>(value >> (channel.bits - 8));
  uint32_t widened = 0;
  int filled = 0;
  // Example: a 5-bit 0x1F repeats to 0x3FF and its top 8 bits are 0xFF; 0x10 repeats to
  // 1000010000, giving 0x84.
  while (filled < 8) {
    widened = (widened << channel.bits) | value;
    filled += channel.bits;
  }
  return static_cast<uint8_t>(widened >> (filled - 8));
}

// What ReadLayout takes from the headers for the two decoders; starts are byte offsets from the
// file's first byte.
struct BitmapLayout {
  int32_t width = 0;
  int64_t height = 0;  // negative: rows stored top-down
  int bitCount = 0;
  uint32_t compression = Rgb;
  size_t paletteStart = 0;
  // 3 bytes for the 12-byte header, set in ReadLayout; 4 otherwise, with the fourth byte unused.
  size_t paletteEntrySize = 4;
  uint32_t colourCount = 0;
  uint32_t masks[3] = {0, 0, 0};
  // Set only when the header gave bit-field masks; otherwise DecodeRows uses its defaults.
  bool masksGiven = false;
  size_t pixelStart = 0;
};

PictureDecodeResult Refuse(const char* reason) { return {std::nullopt, reason}; }

// Returns null and fills `layout`, or returns the reason for refusal. The 14-byte file header puts
// the info header's size at offset 14.
const char* ReadLayout(std::span<const uint8_t> bytes, BitmapLayout& layout) {
  if (bytes.size() < 18) return "bitmap file shorter than its header";
  uint32_t headerSize = U32(bytes, 14);
  size_t masksSize = 0;
  // The 12-byte header has unsigned 16-bit sides, so its height is never negative and its rows are
  // bottom-up.
  if (headerSize == 12) {
    if (bytes.size() < 26) return "bitmap file shorter than its header";
    layout.width = U16(bytes, 18);
    layout.height = U16(bytes, 20);
    layout.bitCount = U16(bytes, 24);
    layout.paletteEntrySize = 3;
  } else if (headerSize >= 40 && headerSize <= 124) {
    if (bytes.size() < 14 + static_cast<size_t>(headerSize)) return "bitmap file shorter than its header";
    layout.width = static_cast<int32_t>(U32(bytes, 18));
    layout.height = static_cast<int32_t>(U32(bytes, 22));
    layout.bitCount = U16(bytes, 28);
    layout.compression = U32(bytes, 30);
    layout.colourCount = U32(bytes, 46);
    if (layout.compression == BitFields || layout.compression == AlphaBitFields) {
      // A 40-byte header is followed by the masks; headers of 52 bytes and more hold them. One
      // in between has them in neither place.
      if (headerSize == 40) {
        masksSize = layout.compression == BitFields ? 12 : 16;
      } else if (headerSize < 52) {
        return "bitmap masks missing";
      }
      // The masks are read at 54 in both cases: right after a 40-byte header, or inside a longer
      // one.
      if (bytes.size() < 14 + static_cast<size_t>(headerSize) + masksSize) return "bitmap masks missing";
      for (int i = 0; i < 3; ++i) layout.masks[i] = U32(bytes, 54 + 4 * i);
      layout.masksGiven = true;
    }
  } else {
    return "unknown bitmap header";
  }
  // Both sides are bounded before any size is derived from them; a negative height (top-down rows)
  // is bounded the same way.
  if (layout.width < 1 || layout.width > MaxPictureSide) return "bitmap width out of range";
  if (layout.height == 0 || layout.height > MaxPictureSide || layout.height < -MaxPictureSide) {
    return "bitmap height out of range";
  }
  switch (layout.compression) {
    case Rgb:
      if (layout.bitCount != 1 && layout.bitCount != 4 && layout.bitCount != 8 && layout.bitCount != 16 &&
          layout.bitCount != 24 && layout.bitCount != 32) {
        return "unsupported bitmap depth";
      }
      break;
    case Rle8:
    case Rle4:
      if (layout.bitCount != (layout.compression == Rle8 ? 8 : 4)) return "run-length depth mismatch";
      // DecodeRunLength handles bottom-up rows only.
      if (layout.height < 0) return "top-down run-length bitmap";
      break;
    case BitFields:
    case AlphaBitFields:
      if (layout.bitCount != 16 && layout.bitCount != 32) return "bit fields need 16 or 32 bits";
      break;
    default:
      return "unsupported bitmap compression";
  }
  // The palette follows the header and any masks after a 40-byte header.
  layout.paletteStart = 14 + static_cast<size_t>(headerSize) + masksSize;
  if (layout.bitCount <= 8) {
    // For 8 bits or fewer, a count of 0 or above 2^bitCount means the full table: at 4 bits with
    // count 0, 16 entries of 4 bytes, 64 bytes that must lie in the file.
    uint32_t most = 1u << layout.bitCount;
    if (layout.colourCount == 0 || layout.colourCount > most) layout.colourCount = most;
    if (layout.paletteStart + layout.colourCount * layout.paletteEntrySize > bytes.size()) {
      return "bitmap palette outside the file";
    }
  } else {
    layout.colourCount = 0;
  }
  uint32_t offBits = U32(bytes, 10);
  // An offset of 0 puts the pixels right after the palette.
  layout.pixelStart = offBits != 0 ? offBits : layout.paletteStart + layout.colourCount * layout.paletteEntrySize;
  // Only the start is checked here: DecodeRows checks the whole pixel block, and DecodeRunLength
  // checks each code as it reads it.
  if (layout.pixelStart > bytes.size()) return "bitmap pixels outside the file";
  return nullptr;
}

// Zero-initialised, so entries the file does not give stay black, and any index of up to 8 bits
// lands inside the table.
struct Palette {
  uint8_t bgr[256][3] = {};
};

Palette ReadPalette(std::span<const uint8_t> bytes, const BitmapLayout& layout) {
  Palette palette;
  for (uint32_t i = 0; i < layout.colourCount; ++i) {
    std::memcpy(palette.bgr[i], bytes.data() + layout.paletteStart + i * layout.paletteEntrySize, 3);
  }
  return palette;
}

// DecodeRunLength's `put` calls this only for x inside the width and y inside the rows.
void PutIndex(Picture24& picture, int64_t x, int64_t y, uint8_t index, const Palette& palette) {
  std::memcpy(picture.Row(static_cast<int32_t>(y)) + x * 3, palette.bgr[index], 3);
}

// Rows are padded to 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes, 9 of them
// used.
const char* DecodeRows(std::span<const uint8_t> bytes, const BitmapLayout& layout, Picture24& picture) {
  int64_t rows = layout.height < 0 ? -layout.height : layout.height;
  size_t rowBytes = ((static_cast<size_t>(layout.width) * layout.bitCount + 31) / 32) * 4;
  // With the whole pixel block inside the file, the reads below need no further checks.
  if (layout.pixelStart + rowBytes * static_cast<size_t>(rows) > bytes.size()) return "bitmap pixels truncated";
  Palette palette = ReadPalette(bytes, layout);
  Channel channels[3];
  // Without masks from the file, 16-bit pixels are 5-5-5 and 32-bit pixels 8-8-8; masks[0] is red
  // and masks[2] blue.
  uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
  if (layout.bitCount == 32) {
    masks[0] = 0x00FF0000;
    masks[1] = 0x0000FF00;
    masks[2] = 0x000000FF;
  }
  // Masks are checked at every depth, but only 16- and 32-bit pixels read them.
  if (layout.masksGiven) std::memcpy(masks, layout.masks, sizeof masks);
  for (int i = 0; i < 3; ++i) {
    if (!MakeChannel(masks[i], channels[i])) return "bitmap mask not contiguous";
  }
  for (int64_t row = 0; row < rows; ++row) {
    const uint8_t* source = bytes.data() + layout.pixelStart + rowBytes * static_cast<size_t>(row);
    // A positive height stores the bottom row first.
    int64_t y = layout.height < 0 ? row : rows - 1 - row;
    uint8_t* target = picture.Row(static_cast<int32_t>(y));
    for (int32_t x = 0; x < layout.width; ++x) {
      uint8_t* pixel = target + x * 3;
      switch (layout.bitCount) {
        case 1:
        case 4:
        case 8: {
          int bit = x * layout.bitCount;
          // Pixels are packed from the high bits: at 4 bits, x = 0 shifts by 4 (the high nibble)
          // and x = 1 by 0 (the low one).
          int index = (source[bit / 8] >> (8 - layout.bitCount - bit % 8)) & ((1 << layout.bitCount) - 1);
          std::memcpy(pixel, palette.bgr[index], 3);
          break;
        }
        case 24:
          // Kept in the file's blue-green-red order, the same order palette entries are copied in.
          std::memcpy(pixel, source + x * 3, 3);
          break;
        default: {
          uint32_t value = layout.bitCount == 16 ? U16(std::span(source, rowBytes), x * 2)
                                                 : U32(std::span(source, rowBytes), x * 4);
          // Picture bytes run blue, green, red, so the blue channel goes first.
          pixel[0] = ChannelValue(value, channels[2]);
          pixel[1] = ChannelValue(value, channels[1]);
          pixel[2] = ChannelValue(value, channels[0]);
          break;
        }
      }
    }
  }
  return nullptr;
}

// RLE8 and RLE4: runs, end of line, end of picture, position jumps and literal groups. Pixels
// no code reaches stay black; pixels past the row's end are dropped; data that ends early
// leaves the rest of the picture black.
void DecodeRunLength(std::span<const uint8_t> bytes, const BitmapLayout& layout, Picture24& picture) {
  Palette palette = ReadPalette(bytes, layout);
  // In RLE4 each code byte holds two indexes, high nibble first.
  bool four = layout.compression == Rle4;
  int64_t width = layout.width;
  int64_t rows = layout.height;
  int64_t x = 0;
  int64_t row = 0;
  size_t at = layout.pixelStart;
  // Writes only inside the picture; x stops at the width, so the rest of a run is dropped.
  auto put = [&](uint8_t index) {
    if (x < width && row < rows) PutIndex(picture, x, rows - 1 - row, index, palette);
    if (x < width) ++x;
  };
  // Codes come in byte pairs; an odd last byte is ignored.
  while (at + 1 < bytes.size() && row < rows) {
    uint8_t count = bytes[at];
    uint8_t code = bytes[at + 1];
    at += 2;
    if (count > 0) {
      for (int i = 0; i < count; ++i) put(four ? ((i & 1) ? code & 15 : code >> 4) : code);
    } else if (code == 0) {
      x = 0;
      ++row;
    } else if (code == 1) {
      break;
    } else if (code == 2) {
      if (at + 1 >= bytes.size()) break;
      // A jump right is clamped at the width; a jump up past the last row ends the loop.
      x = std::min<int64_t>(x + bytes[at], width);
      row += bytes[at + 1];
      at += 2;
    } else {
      // A literal group of `code` indexes: in RLE4, code 5 needs 3 bytes.
      size_t used = four ? (code + 1) / 2 : code;
      if (at + used > bytes.size()) break;
      for (int i = 0; i < code; ++i) {
        uint8_t byte = bytes[at + (four ? i / 2 : i)];
        put(four ? ((i & 1) ? byte & 15 : byte >> 4) : byte);
      }
      // Literal groups are padded to an even byte count: 3 bytes used advance `at` by 4.
      at += (used + 1) & ~static_cast<size_t>(1);
    }
  }
}

}  // namespace

// Checks the signature, reads the layout, allocates, then decodes by compression. Returns the
// reason on refusal and an empty reason on success.
PictureDecodeResult DecodeBitmap(std::span<const uint8_t> bytes) {
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') return Refuse("not a bitmap file");
  BitmapLayout layout;
  if (const char* reason = ReadLayout(bytes, layout)) return Refuse(reason);
  Picture24 picture;
  int64_t rows = layout.height < 0 ? -layout.height : layout.height;
  // `rows` is at most MaxPictureSide here, so the cast keeps its value.
  if (!picture.Allocate(layout.width, static_cast<int32_t>(rows))) return Refuse("bitmap size out of range");
  if (layout.compression == Rle8 || layout.compression == Rle4) {
    DecodeRunLength(bytes, layout, picture);
  } else if (const char* reason = DecodeRows(bytes, layout, picture)) {
    return Refuse(reason);
  }
  return {std::move(picture), ""};
}

// Copies `picture.bits` unchanged after a 54-byte header, so the file has whatever row order and
// padding Picture24 keeps.
std::vector<uint8_t> EncodeBitmap(const Picture24& picture) {
  std::vector<uint8_t> file(54 + picture.bits.size(), 0);
  auto put32 = [&](size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, static_cast<uint32_t>(file.size()));
  put32(10, 54);
  // Info header of 40 bytes. One plane at offset 26 and 24 bits at 28; the compression field stays
  // 0, uncompressed.
  put32(14, 40);
  put32(18, static_cast<uint32_t>(picture.width));
  put32(22, static_cast<uint32_t>(picture.height));
  file[26] = 1;
  file[28] = 24;
  put32(34, static_cast<uint32_t>(picture.bits.size()));
  std::memcpy(file.data() + 54, picture.bits.data(), picture.bits.size());
  return file;
}

}  // namespace lume::platform

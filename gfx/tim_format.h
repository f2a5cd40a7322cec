// The `.TIM` picture file: a 1024-byte header, partly scrambled, then the canvas memory
// (bottom-up blue-green-red rows) scrambled with a 4096-entry key table.
//
//   offset 18, 42, 98, 118   plain      seed bytes 0..3 (18 is the least significant)
//   512..1023                scrambled  with the first 512 generator outputs after seeding
//     584 / 668 / 698        width, height, stride (signed 32-bit little-endian)
//     734                    "TIM Data Ver 1.00" and its terminating zero
//   1024..                   height * stride pixel bytes, byte i scrambled with key[i & 4095]
//                            (the key table holds the next 4096 outputs)
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gfx/canvas.h"

namespace lume::gfx {

inline constexpr size_t TimHeaderSize = 1024;
// The largest pixel area a `.TIM` file may name (a full screen is 1,440,000 bytes). Only the
// header and the pixel area it names are ever read, whatever follows them in the file.
inline constexpr size_t TimPixelLimit = 64u << 20;

enum class TimStatus {
  Ok,
  ShortHeader,  // the file is shorter than its header
  WrongMagic,   // not "TIM Data Ver 1.00": the version question
  BadSize,      // width or height not 1..16384
  BadStride,    // stride other than the row stride of the width
  ShortPixels,  // fewer than height * stride pixel bytes
  TooLarge,     // height * stride past TimPixelLimit
  NoMemory,     // the pixel memory could not be had
};

// Why a `.TIM` file was refused, for diagnostics and the tools.
const char* TimStatusText(TimStatus status);

// How many bytes from the start of the file a `.TIM` file with this header needs: the header
// and the pixel area it names; just the header when the header is refused.
size_t TimBytesNeeded(std::span<const uint8_t> header);

// Reads a whole `.TIM` file into `canvas`. The canvas changes only on `Ok`; a refused file
// leaves the old picture in place.
TimStatus ReadTim(std::span<const uint8_t> file, Canvas& canvas);

// The `.TIM` file of the canvas (which must hold a picture), scrambled with `seed`. Reading it
// back gives the same canvas, padding bytes included.
std::vector<uint8_t> WriteTim(const Canvas& canvas, uint32_t seed);

}  // namespace lume::gfx

// The three picture readers behind `LoadFile`. Each takes the full path and shows its own box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "platform/picture_decode.h"

namespace lume::gfx {

// The largest plain bitmap file read (a 4096 x 4096 picture of 24 bits is 48 MiB).
inline constexpr uint64_t BitmapFileLimit = 64u << 20;

int LoadTim(Canvas& canvas, const std::string& path);
int LoadTic(Canvas& canvas, const std::string& path);
int LoadBitmapFile(Canvas& canvas, const std::string& path);
// The whole `.tic` or bitmap file at `path` when it holds at most `limit` bytes; a larger one is
// refused from its size and the refusal logged.
std::optional<std::vector<uint8_t>> ReadPictureFile(const std::string& path, uint64_t limit);
// Makes the canvas a copy of a decoded picture (as `Create` of its size, then its pixels).
// Returns 1, or 0 when the memory cannot be had (the canvas is then unchanged).
int FillCanvas(Canvas& canvas, const platform::Picture24& picture);

}  // namespace lume::gfx

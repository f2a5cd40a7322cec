// The three picture readers behind `LoadFile`. Each takes the full path and shows its own box.
#pragma once

#include <string>

#include "gfx/canvas.h"
#include "platform/picture_decode.h"

namespace lume::gfx {

int LoadTim(Canvas& canvas, const std::string& path);
int LoadTic(Canvas& canvas, const std::string& path);
int LoadBitmapFile(Canvas& canvas, const std::string& path);
// Makes the canvas a copy of a decoded picture (as `Create` of its size, then its pixels).
// Returns 1, or 0 when the memory cannot be had (the canvas is then unchanged).
int FillCanvas(Canvas& canvas, const platform::Picture24& picture);

}  // namespace lume::gfx

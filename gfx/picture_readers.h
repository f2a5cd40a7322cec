// The three picture readers behind `LoadFile`. Each takes the full path and shows its own box.
#pragma once

#include <string>

#include "gfx/canvas.h"

namespace lume::gfx {

int LoadTim(Canvas& canvas, const std::string& path);
int LoadTic(Canvas& canvas, const std::string& path);
int LoadBitmapFile(Canvas& canvas, const std::string& path);
// The "FILE LOAD ERROR" box for `path`.
void FileLoadErrorBox(const std::string& path);

}  // namespace lume::gfx

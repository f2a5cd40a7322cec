// Until the picture formats are read, every picture file is refused with the load error box.
#include "gfx/picture_readers.h"

namespace lume::gfx {

int LoadTim(Canvas&, const std::string& path) {
  FileLoadErrorBox(path);
  return 0;
}

int LoadTic(Canvas& canvas, const std::string& path) {
  canvas.Release();
  FileLoadErrorBox(path);
  return 0;
}

int LoadBitmapFile(Canvas& canvas, const std::string& path) {
  canvas.Release();
  FileLoadErrorBox(path);
  return 0;
}

}  // namespace lume::gfx

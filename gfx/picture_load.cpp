/*
 * Checks that the named file exists, then hands its data path to the TIM, tic or bitmap reader,
 * chosen by the path's ending; a missing file shows the load-error box.
 */
#include "gfx/picture_load.h"

#include "core/core.h"
#include "gfx/picture_readers.h"

namespace lume::gfx {

int LoadFile(Canvas& canvas, const std::string& name) {
  std::string path = core::DataPath(name);
  if (!core::FileExistsTest(name)) {
    core::FileLoadErrorBox(path);
    return 0;
  }
  if (core::EndsWithIgnoringCase(path, "TIM")) return LoadTim(canvas, path);
  if (core::EndsWithIgnoringCase(path, "tic")) return LoadTic(canvas, path);
  return LoadBitmapFile(canvas, path);
}

}  // namespace lume::gfx

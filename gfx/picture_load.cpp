#include "gfx/picture_load.h"

#include "app/app.h"
#include "gfx/picture_readers.h"

namespace lume::gfx {
namespace {

bool EndsWithIgnoringCase(const std::string& path, const char* suffix) {
  if (path.size() < 3) return false;
  for (int i = 0; i < 3; ++i) {
    char a = path[path.size() - 3 + i];
    char b = suffix[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

}  // namespace

void FileLoadErrorBox(const std::string& path) { app::ErrorBox(path, "FILE LOAD ERROR"); }

int LoadFile(Canvas& canvas, const std::string& name) {
  std::string path = app::DataPath(name);
  if (!app::FileExistsTest(name)) {
    FileLoadErrorBox(path);
    return 0;
  }
  if (EndsWithIgnoringCase(path, "TIM")) return LoadTim(canvas, path);
  if (EndsWithIgnoringCase(path, "tic")) return LoadTic(canvas, path);
  return LoadBitmapFile(canvas, path);
}

}  // namespace lume::gfx

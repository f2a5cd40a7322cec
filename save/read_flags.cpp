// "data\sys\hd.dat": the read-message flags, one byte per message number.
#include "save/save.h"
#include "save/system_file_io.h"
#include "save/table_image.h"

namespace lume::save {
namespace {
constexpr const char* ReadFlagsFile = "data\\sys\\hd.dat";
}

void LoadReadFlags() {
  System.ReadMessageFlags.fill(0);
  if (!ReadSystemFile(ReadFlagsFile, ImageBytes(System.ReadMessageFlags))) SaveReadFlags();
}

void SaveReadFlags() { WriteSystemFile(ReadFlagsFile, ImageBytes(System.ReadMessageFlags)); }

}  // namespace lume::save

#include "platform/read_stream.h"

#include <sys/stat.h>

#include "platform/files.h"

namespace lume::platform {

std::FILE* OpenReadStream(const std::string& name) {
  std::string path = ResolvePath(name);
  struct stat info;
  // A folder opens for reading on this platform but is no file.
  if (::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return nullptr;
  return std::fopen(path.c_str(), "rb");
}

void CloseReadStream(std::FILE* stream) {
  if (stream) std::fclose(stream);
}

void WriteStandardError(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace lume::platform

#include "save/system_file_io.h"

#include "core/core.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/trace.h"

namespace lume::save {
namespace {

// The platform tells only that a file could not be made or replaced, not why; `error` says which.
void ReportFailure(const char* op, const std::string& name, const char* error) {
  // The names the system writes are Shift-JIS (the stem comes from "sin.dat"); the log and the
  // trace are UTF-8.
  std::string shown = platform::DecodeShiftJis(name);
  platform::LogError("lume: cannot " + std::string(op) + " the system file " + shown + " in " +
                     core::Shell.ProgramFolder + ": " + error);
  platform::Trace("file", {{"op", std::string(op)}, {"path", shown}, {"error", std::string(error)}});
}

}  // namespace

std::optional<size_t> ReadSystemFile(const std::string& name, std::span<uint8_t> image) {
  return platform::ReadFileInto(core::DataPath(name), image);
}

bool WriteSystemFile(const std::string& name, std::span<const uint8_t> bytes) {
  std::string path = core::DataPath(name);
  // WriteWholeFile alone would make missing folders; creating the file first fails without its
  // folder, exactly as the system's own create does.
  if (!platform::CreateFileIfMissing(path)) {
    ReportFailure("write", name, "the file cannot be created");
    return false;
  }
  if (!platform::WriteWholeFile(path, bytes)) {
    ReportFailure("write", name, "the file cannot be replaced");
    return false;
  }
  return true;
}

bool CreateSystemFile(const std::string& name) {
  if (platform::CreateFileIfMissing(core::DataPath(name))) return true;
  ReportFailure("create", name, "the file cannot be created");
  return false;
}

}  // namespace lume::save

/*
 * Routes the save layer's file access through the core data paths: reads use the read path, while
 * writes and creations use the write path, with the folder policy deciding whether missing folders
 * are made. Only WriteSystemFile and CreateSystemFile report failures, to the error log and the
 * trace.
 */
#include "save/system_file_io.h"

#include "core/core.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/trace.h"

namespace lume::save {
namespace {

void ReportFailure(const char* op, const std::string& name, const std::string& error) {
  // The names the system writes are Shift-JIS (the stem comes from "sin.dat"); the log and the
  // trace are UTF-8.
  std::string shown = platform::DecodeShiftJis(name);
  // The message names the per-user folder when one is set, else the program folder.
  const std::string& folder = core::Shell.UserFolder.empty() ? core::Shell.ProgramFolder : core::Shell.UserFolder;
  platform::LogError("lume: cannot " + std::string(op) + " the system file " + shown + " in " + folder + ": " + error);
  platform::Trace("file", {{"op", std::string(op)}, {"path", shown}, {"error", error}});
}

}  // namespace

std::optional<size_t> ReadSystemFile(const std::string& name, std::span<uint8_t> image) {
  return platform::ReadFileInto(core::SavedFileReadPath(name), image);
}

namespace {

platform::MissingFolders FolderPolicy() {
  // Folders are created only when core::SavedFileFoldersMade() holds; otherwise a missing folder
  // fails the write or creation.
  return core::SavedFileFoldersMade() ? platform::MissingFolders::Create : platform::MissingFolders::Fail;
}

}  // namespace

platform::WriteResult WriteDataFile(const std::string& name, std::span<const uint8_t> bytes) {
  return platform::WriteWholeFile(core::SavedFileWritePath(name), bytes, FolderPolicy());
}

bool WriteSystemFile(const std::string& name, std::span<const uint8_t> bytes) {
  platform::WriteResult result = WriteDataFile(name, bytes);
  if (!result) ReportFailure("write", name, result.reason);
  return result.written;
}

bool CreateSystemFile(const std::string& name) {
  // A file already at the read path counts as present, even when the write path differs.
  if (platform::FileExists(core::SavedFileReadPath(name))) return true;
  if (platform::CreateFileIfMissing(core::SavedFileWritePath(name), FolderPolicy())) return true;
  ReportFailure("create", name, "the file cannot be created");
  return false;
}

}  // namespace lume::save

// Loading a script package: each file read with one request into its fixed table.
#include "script/package.h"

#include <cstring>

#include "core/core.h"
#include "platform/files.h"
#include "script/bytecode.h"

namespace lume::script {

namespace {

// The bytes of the table that a package file fills.
std::span<uint8_t> TableBytes(std::string_view extension) {
  auto bytes = [](auto& table) { return std::as_writable_bytes(std::span(table)); };
  auto cast = [](std::span<std::byte> span) { return std::span(reinterpret_cast<uint8_t*>(span.data()), span.size()); };
  if (extension == ".sd") return cast(bytes(Package.Code));
  if (extension == ".sw") return cast(bytes(Interpreter.Switches));
  if (extension == ".lb") return cast(bytes(Package.Labels));
  if (extension == ".lbn") return cast(bytes(Package.LabelNames));
  if (extension == ".swn") return cast(bytes(Package.SwitchNames));
  return {};
}

bool DebugFile(std::string_view extension) { return extension == ".lbn" || extension == ".swn"; }

// Before the label names are read the first byte of both texts of every record is cleared, so
// records past the end of the file read as empty.
void ClearLabelNames() {
  for (LabelNameRecord& record : Package.LabelNames) {
    record.First[0] = 0;
    record.Second[0] = 0;
  }
}

// Reads the package files of `stem`, each at most the size of its table. A stem that leaves the
// game folder is refused with the box that names it, before any file is touched. A missing or
// unreadable file gets the box naming it and is not made: an empty file left behind would turn
// the next start into a blank game without a word. The debug name files may be missing.
int ReadPackageFiles(const std::string& stem) {
  if (!core::InsideGameFolder(stem)) {
    core::FileLoadErrorBox(core::DataPath(stem));
    return 0;
  }
  int result = 1;
  for (const char* extension : PackageExtensions) {
    if (DebugFile(extension) && !core::Shell.DebugMode) continue;
    if (std::string_view(extension) == ".lbn") ClearLabelNames();
    std::string path = core::DataPath(stem + extension);
    if (!platform::ReadFileInto(path, TableBytes(extension)) && !DebugFile(extension)) {
      core::FileLoadErrorBox(path);
      result = 0;
    }
  }
  return result;
}

void SetStem(const std::string& stem) {
  Package.PackageStem.fill(0);
  CopyText(Package.PackageStem, stem);
}

}  // namespace

void FillPackageTable(std::string_view extension, std::span<const uint8_t> bytes) {
  if (extension == ".lbn") ClearLabelNames();
  std::span<uint8_t> table = TableBytes(extension);
  std::memcpy(table.data(), bytes.data(), bytes.size() < table.size() ? bytes.size() : table.size());
}

int LoadPackage(const std::string& stem) {
  ResetInterpreter();
  SetStem(stem);
  int result = ReadPackageFiles(stem);
  Interpreter.Ip = 0;
  return result;
}

int LoadGamePackage() {
  Package.PackageStem.fill(0);
  ResetInterpreter();
  std::string stem = save::ReadGameStem();
  SetStem(stem);
  int result = ReadPackageFiles(stem);
  Interpreter.Ip = 0;
  return result;
}

}  // namespace lume::script

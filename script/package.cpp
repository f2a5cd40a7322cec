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

// Reads the package files of `stem`. A missing file reads as empty and is left behind as an
// empty file, as the open-or-create disposition does.
void ReadPackageFiles(const std::string& stem) {
  for (const char* extension : PackageExtensions) {
    if (DebugFile(extension) && !core::Shell.DebugMode) continue;
    if (std::string_view(extension) == ".lbn") ClearLabelNames();
    std::string path = core::DataPath(stem + extension);
    if (!platform::ReadFileInto(path, TableBytes(extension))) platform::CreateFileIfMissing(path);
  }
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
  ReadPackageFiles(stem);
  Interpreter.Ip = 0;
  return 1;
}

int LoadGamePackage() {
  Package.PackageStem.fill(0);
  ResetInterpreter();
  std::string stem = save::ReadGameStem();
  SetStem(stem);
  ReadPackageFiles(stem);
  Interpreter.Ip = 0;
  return 1;
}

}  // namespace lume::script

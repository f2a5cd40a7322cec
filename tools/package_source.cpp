/*
 * Builds package files from scenario text by reading the file whole and assembling it, reporting
 * failure through PackageSource's failedFile and reason instead of a return code.
 */
#include "tools/package_source.h"

#include <algorithm>
#include <cctype>

#include "platform/files.h"

namespace lume::tools {

bool EndsWithIgnoringCase(const std::string& name, std::string_view end) {
  return name.size() >= end.size() &&
         std::equal(end.begin(), end.end(), name.end() - static_cast<std::ptrdiff_t>(end.size()), [](char a, char b) {
           // Casting to unsigned char keeps tolower defined for bytes above 127.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

PackageSource AssembledSource(const std::string& path) {
  PackageSource source;
  std::optional<std::vector<uint8_t>> text = platform::ReadWholeFile(path);
  if (!text) {
    source.failedFile = path;
    source.reason = "cannot read";
    return source;
  }
  // The read bytes are viewed as text without copying, and path is handed to the assembler with
  // them.
  AsmResult assembled = AssembleScenario(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), path);
  if (!assembled.errors.empty()) {
    source.failedFile = path;
    source.reason = "does not assemble: " + assembled.errors.front();
    // Three errors read as "does not assemble: first (and 2 more)".
    if (assembled.errors.size() > 1) source.reason += " (and " + std::to_string(assembled.errors.size() - 1) + " more)";
    return source;
  }
  source.files = std::move(assembled.files);
  return source;
}

}  // namespace lume::tools

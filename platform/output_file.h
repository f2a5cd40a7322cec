// The files the program writes on request from its command line (`--trace`, `--state`, `--shot`,
// `--audio-out`, `--record`) follow one rule: a folder of the path that does not exist yet is
// made, so any of them can be pointed into a fresh folder.
#pragma once

#include <cstdio>
#include <string>

namespace lume::platform {

// Makes the missing folders above `path`; false when one cannot be made.
bool MakeParentFolders(const std::string& path);

// Opens `path` for writing (binary, truncated) after making its missing folders; nullptr when
// it cannot be written.
std::FILE* OpenOutputFile(const std::string& path);

}  // namespace lume::platform

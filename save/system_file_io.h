// Reading and writing the files the program keeps: the system files and the save games. Names
// are relative to the game folder, as the system writes them ("data\sys\hd.dat", stem + ".ev");
// where they are read and written is the data paths' choice (the game folder or the per-user
// copy, core/services.h). A system file that cannot be written is reported on standard error and
// in the trace (kind "file", with "op", "path" and "error"), and the game goes on without it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/files.h"

namespace lume::save {

// Reads the start of the file into `image` (at most its size); the number of bytes read, nothing
// when the file cannot be opened.
std::optional<size_t> ReadSystemFile(const std::string& name, std::span<uint8_t> image);

// Replaces the file with `bytes` atomically, reporting nothing. In the game folder the file's
// folder is never created: a game folder without it runs without the file, as the system always
// did.
platform::WriteResult WriteDataFile(const std::string& name, std::span<const uint8_t> bytes);

// `WriteDataFile`, a failure reported. False when not written.
bool WriteSystemFile(const std::string& name, std::span<const uint8_t> bytes);

// Leaves an empty file where none is (a missing file opened with the open-or-create
// disposition). False (reported) when the file cannot be created.
bool CreateSystemFile(const std::string& name);

}  // namespace lume::save

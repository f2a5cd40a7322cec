// The system's one-line text files: "sin.dat" (the stem of the game's script package),
// "bgm_path.dat" and "bgm_type.dat" (the music room's folder and track extension). Each is
// received in a cleared buffer of 260 bytes from a read of up to 261 bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "save/system_records.h"

namespace lume::save {

// The most a text file's read takes: one byte more than its buffer.
inline constexpr size_t SystemTextReadSize = SystemTextSize + 1;

// The text of a text file's bytes: what comes before the first carriage return or zero byte of
// the first 261 bytes. A text of 260 characters or more does not fit its buffer with the
// terminating zero and is cut to 259.
std::string ParseSystemText(std::span<const uint8_t> bytes);

// The stem written in "sin.dat" (the text files' rule).
inline std::string ParseGameStem(std::span<const uint8_t> bytes) { return ParseSystemText(bytes); }

}  // namespace lume::save

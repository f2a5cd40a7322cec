// Conversions between decoded pictures and the game's picture files, for `lume-tool img` and
// the sample game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture_decode.h"

namespace lume::tools {

enum class PictureFileKind { Tim, Tic, Other };

// The kind the game's loader would take the name for: its last three characters.
PictureFileKind KindOfName(const std::string& name);

// The bytes of the picture file at `path` that its reader needs: a `.TIM` file's header and the
// pixel area it names, any other file whole when it is within its reader's limit. Nothing, with
// the reason, when the file cannot be read or is too large.
std::optional<std::vector<uint8_t>> ReadPictureInput(const std::string& path, PictureFileKind kind,
                                                     std::string& reason);

// The `.TIM` file of a picture, scrambled with `seed`.
std::vector<uint8_t> TimFileOf(const platform::Picture24& picture, uint32_t seed);

// The picture in a `.TIM`, `.tic` (with `key`, else a recovered key) or standard picture file.
std::optional<platform::Picture24> ReadPictureFile(const std::vector<uint8_t>& bytes, PictureFileKind kind,
                                                   uint32_t key, std::string& reason);

bool WritePngFile(const std::string& path, const platform::Picture24& picture);

}  // namespace lume::tools

// Buffered standard-I/O streams for the one library that reads through them: the Ogg Vorbis
// decoder opens, reads, seeks and closes `.voi` files through a stream it is handed. Game code
// opens and closes such streams here, so names resolve as every other file name does.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace lume::platform {

// Opens the file `name` (resolved like every data file) for binary reading; nullptr when it
// cannot be opened.
std::FILE* OpenReadStream(const std::string& name);
void CloseReadStream(std::FILE* stream);

// Writes `text` to standard error exactly as given (no line end is added).
void WriteStandardError(std::string_view text);

}  // namespace lume::platform

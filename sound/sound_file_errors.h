// Sound files that exist but cannot be played: a damaged WAVE file, a `.voi` file whose stream
// the decoder refuses, music that cannot be opened. The system's own diagnostics for these are
// silent or do not name the file, so a game that plays nothing could not be told from a broken
// file; each such refusal is also written as one standard-error line and one trace line of kind
// `sound`, both naming the file and the reason.
#pragma once

#include <string>

namespace lume::sound {

void ReportUnplayableSound(const std::string& path, const std::string& reason);

// What an `ov_open` or `ov_read` result below 0 means, in words.
std::string VorbisErrorText(int code);

}  // namespace lume::sound

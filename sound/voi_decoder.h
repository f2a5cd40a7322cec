// Decoding a whole `.voi` file into a RIFF WAVE image in memory, which the sound device then
// loads like a WAVE file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace lume::sound {

// The decoded image: a 46-byte RIFF WAVE header (18-byte format record) and the samples. The
// block was allocated from the size estimate; only the first `length` bytes are meaningful.
struct WaveImage {
  std::unique_ptr<uint8_t[]> bytes;
  int32_t length = 0;
  // Why the decode failed, in words (empty on success).
  std::string failure;
};

inline constexpr int32_t WaveImageHeaderBytes = 46;
// The largest sound a `.voi` file is decoded into for an effect or voice buffer (about six
// minutes of 44.1 kHz stereo 16-bit sound). The stream's own length decides the size, so a
// stream that claims more is refused before the memory is had.
inline constexpr int32_t VoiImageLimit = 64 << 20;

// Decodes the `.voi` file at `path` into `image` with samples of `wordSize` bytes (1 or 2).
// Returns the image length, or -1 after writing the reason to standard error; on failure no
// image is left and `image.failure` says why.
int32_t DecodeVoiToWave(const std::string& path, int wordSize, WaveImage& image);

}  // namespace lume::sound

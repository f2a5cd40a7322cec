// RIFF WAVE files: the chunk walk that finds the format and sample chunks, over the bytes of a
// file or of an image in memory, and the writer of such files (for the tools and the decoded
// `.voi` image). The walk is the system's: the "WAVE" form, then its "fmt " chunk, of which 18
// bytes are read from the chunk's start whatever its declared size, then, after the format chunk,
// the "data" chunk. A chunk that claims more bytes than the file holds is not read past the end.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace lume::sound {

enum class WaveReadError {
  None,
  NotRiffWave,    // no RIFF chunk of form "WAVE"
  NoFormat,       // no "fmt " chunk, or fewer than 18 bytes from its start
  NoData,         // no "data" chunk after the format chunk
  DataTruncated,  // the "data" chunk claims more bytes than the file holds
};

struct WaveReadResult {
  WaveReadError error = WaveReadError::None;
  std::string reason;               // empty when error is None
  platform::WaveFormat format;      // set from NoData on (the format chunk was read)
  std::span<const uint8_t> data;    // the samples, when error is None
};

WaveReadResult ReadWave(std::span<const uint8_t> bytes);

// A RIFF WAVE file with a format chunk of `formatBytes` (16 or 18) and the samples.
std::vector<uint8_t> WriteWave(const platform::WaveFormat& format, std::span<const uint8_t> data,
                               uint32_t formatBytes = 16);

// Little-endian helpers shared by the sound formats.
uint32_t ReadLittle32(const uint8_t* bytes);
uint16_t ReadLittle16(const uint8_t* bytes);
void AppendLittle(std::vector<uint8_t>& out, uint32_t value, int bytes);

}  // namespace lume::sound

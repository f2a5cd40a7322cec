// Ogg Vorbis encoding of synthesised or spoken sound, for the sample game's `.voi` files.
#pragma once

#include <cstdint>
#include <vector>

namespace lume::tools {

// Encodes interleaved 16-bit samples of `channels` channels at `rate` into an Ogg Vorbis file
// (quality 0.4, a fixed stream serial so the same sound always gives the same bytes). Empty
// when the encoder refuses the format.
std::vector<uint8_t> EncodeVorbis(const std::vector<int16_t>& samples, int channels, int rate);

}  // namespace lume::tools

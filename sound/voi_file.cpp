/*
 * Finds where the Ogg stream of a .voi file starts, and builds .voi files around a stream: 32
 * prefix bytes with byte 30 holding a signed pad length, then the pad, then the stream.
 */
#include "sound/voi_file.h"

namespace lume::sound {

VoiSplitResult SplitVoi(std::span<const uint8_t> bytes) {
  VoiSplitResult result;
  if (bytes.size() < VoiPrefixBytes) {
    result.reason = "shorter than the 32-byte prefix";
    return result;
  }
  // A byte of 0xF0 reads as -16 and puts the stream at 16, inside the prefix; 0x80 gives -96,
  // which is moved to 32.
  int offset = static_cast<int>(VoiPrefixBytes) + static_cast<int8_t>(bytes[VoiPadLengthAt]);
  if (offset < 0) offset = static_cast<int>(VoiPrefixBytes);
  if (static_cast<size_t>(offset) > bytes.size()) {
    result.reason = "the pad runs past the end of the file";
    return result;
  }
  result.ok = true;
  result.streamOffset = static_cast<size_t>(offset);
  return result;
}

std::vector<uint8_t> WrapVoi(std::span<const uint8_t> ogg, int pad) {
  std::vector<uint8_t> out(VoiPrefixBytes + static_cast<size_t>(pad), 0);
  out[VoiPadLengthAt] = static_cast<uint8_t>(pad);
  out.insert(out.end(), ogg.begin(), ogg.end());
  return out;
}

}  // namespace lume::sound

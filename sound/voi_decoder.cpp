#include "sound/voi_decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "platform/read_stream.h"
#include "sound/sound_file_errors.h"
#include "sound/voi_file.h"

namespace lume::sound {
namespace {

void PutLittle(uint8_t* at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

void FillHeader(uint8_t* image, int channels, long rate, int wordSize, uint32_t dataBytes) {
  std::memcpy(image, "RIFF", 4);
  PutLittle(image + 4, static_cast<uint32_t>(WaveImageHeaderBytes) + dataBytes - 8, 4);
  std::memcpy(image + 8, "WAVEfmt ", 8);
  PutLittle(image + 16, 18, 4);
  PutLittle(image + 20, 1, 2);
  PutLittle(image + 22, static_cast<uint32_t>(channels), 2);
  PutLittle(image + 24, static_cast<uint32_t>(rate), 4);
  PutLittle(image + 28, static_cast<uint32_t>(rate * channels * wordSize), 4);
  PutLittle(image + 32, static_cast<uint32_t>(channels * wordSize), 2);
  PutLittle(image + 34, static_cast<uint32_t>(wordSize * 8), 2);
  PutLittle(image + 36, 18, 2);
  std::memcpy(image + 38, "data", 4);
  PutLittle(image + 42, dataBytes, 4);
}

}  // namespace

int32_t DecodeVoiToWave(const std::string& path, int wordSize, WaveImage& image) {
  image = WaveImage{};
  if (wordSize != 1 && wordSize != 2) {
    platform::WriteStandardError("word is error");
    image.failure = "sample word size is neither 1 nor 2";
    return -1;
  }
  std::FILE* file = platform::OpenReadStream(path);
  if (!file) {
    platform::WriteStandardError("Open Error : " + path);
    image.failure = "cannot be opened";
    return -1;
  }
  // A file shorter than the prefix leaves the missing bytes zero.
  uint8_t prefix[VoiPrefixBytes] = {};
  size_t got = std::fread(prefix, 1, sizeof prefix, file);
  (void)got;
  // A pad that points before the file's start fails to seek and leaves the stream after the prefix.
  std::fseek(file, static_cast<long>(VoiPrefixBytes) + static_cast<int8_t>(prefix[VoiPadLengthAt]), SEEK_SET);

  OggVorbis_File decoder;
  if (int opened = ov_open(file, &decoder, nullptr, 0); opened < 0) {
    platform::WriteStandardError("Input does not appear to be an Ogg bitstream.\n");
    platform::CloseReadStream(file);
    image.failure = VorbisErrorText(opened) + " after the prefix";
    return -1;
  }
  vorbis_info* info = ov_info(&decoder, -1);
  if (!info) {
    platform::WriteStandardError("Get Info Error\n");
    ov_clear(&decoder);
    image.failure = "no stream information";
    return -1;
  }
  double perSecond = static_cast<double>(info->channels * info->rate);
  double estimate = std::ceil(ov_time_total(&decoder, -1) * perSecond * wordSize);
  // An estimate past the limit (a damaged or unseekable stream, or one too long for a buffer)
  // fails like an allocation that could not be made.
  uint8_t* block = nullptr;
  int32_t room = 0;
  if (estimate >= 0 && estimate <= static_cast<double>(VoiImageLimit)) {
    room = static_cast<int32_t>(estimate);
    block = new (std::nothrow) uint8_t[static_cast<size_t>(room) + WaveImageHeaderBytes];
  }
  if (!block) {
    platform::WriteStandardError("malloc Error\n");
    ov_clear(&decoder);
    image.failure = "no room for the decoded samples";
    return -1;
  }
  image.bytes.reset(block);

  int32_t decoded = 0;
  int bitstream = 0;
  for (;;) {
    long result = ov_read(&decoder, reinterpret_cast<char*>(block + WaveImageHeaderBytes + decoded), room - decoded,
                          0, wordSize, 1, &bitstream);
    if (result == 0) break;
    if (result < 0) {
      platform::WriteStandardError("Decode Error\n");
      image = WaveImage{};
      ov_clear(&decoder);
      // Room used up with samples left is the library's own error for a read of no bytes.
      image.failure = decoded == room ? "more samples than the stream's length says" : VorbisErrorText(static_cast<int>(result));
      return -1;
    }
    decoded += static_cast<int32_t>(result);
  }
  FillHeader(block, info->channels, info->rate, wordSize, static_cast<uint32_t>(decoded));
  ov_clear(&decoder);
  image.length = WaveImageHeaderBytes + decoded;
  return image.length;
}

}  // namespace lume::sound

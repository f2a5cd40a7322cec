// Conversion of a sound's samples to the mixer's format when its buffer is made, so that the
// mixer only ever adds 44100 Hz stereo 16-bit frames.
#include <SDL.h>

#include <climits>
#include <cstring>

#include "platform/audio.h"

namespace lume::platform {
namespace {

bool SampleFormat(uint16_t bits, SDL_AudioFormat& format) {
  switch (bits) {
    case 8: format = AUDIO_U8; return true;
    case 16: format = AUDIO_S16LSB; return true;
    case 32: format = AUDIO_S32LSB; return true;
    default: return false;
  }
}

}  // namespace

std::vector<int16_t> ConvertToMixerFormat(const WaveFormat& format, std::span<const uint8_t> samples) {
  SDL_AudioFormat source = 0;
  if (format.formatTag != WaveFormatPcm || !SampleFormat(format.bitsPerSample, source)) return {};
  if (format.channels == 0 || format.channels > 8 || format.samplesPerSecond == 0) return {};
  uint32_t frameBytes = format.channels * (format.bitsPerSample / 8u);
  if (format.blockAlign != frameBytes) return {};
  size_t usable = samples.size() - samples.size() % frameBytes;
  if (usable == 0 || usable > static_cast<size_t>(INT_MAX)) return {};

  if (format.channels == 2 && format.samplesPerSecond == MixerRate && format.bitsPerSample == 16) {
    std::vector<int16_t> copy(usable / 2);
    for (size_t i = 0; i < copy.size(); ++i) {
      copy[i] = static_cast<int16_t>(samples[2 * i] | (samples[2 * i + 1] << 8));
    }
    return copy;
  }
  if (format.samplesPerSecond > static_cast<uint32_t>(INT_MAX)) return {};
  SDL_AudioStream* stream = SDL_NewAudioStream(source, static_cast<Uint8>(format.channels),
                                               static_cast<int>(format.samplesPerSecond), AUDIO_S16LSB, 2,
                                               static_cast<int>(MixerRate));
  if (!stream) return {};
  // The resampler holds back the last few milliseconds even when flushed: a tenth of a second of
  // silence behind the sound pushes them out, and the result is cut to the sound's own length.
  uint64_t frames = usable / frameBytes;
  size_t wanted = static_cast<size_t>((frames * MixerRate + format.samplesPerSecond / 2) / format.samplesPerSecond);
  std::vector<uint8_t> silence(static_cast<size_t>(format.samplesPerSecond / 10 + 1) * frameBytes,
                               format.bitsPerSample == 8 ? 0x80 : 0);
  std::vector<int16_t> converted;
  if (SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(usable)) == 0 &&
      SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(silence.size())) == 0 &&
      SDL_AudioStreamFlush(stream) == 0) {
    int available = SDL_AudioStreamAvailable(stream);
    converted.resize(static_cast<size_t>(available) / 2);
    int got = SDL_AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size() * 2));
    converted.resize(got > 0 ? static_cast<size_t>(got) / 4 * 2 : 0);
    if (converted.size() > 2 * wanted) converted.resize(2 * wanted);
  }
  SDL_FreeAudioStream(stream);
  return converted;
}

}  // namespace lume::platform

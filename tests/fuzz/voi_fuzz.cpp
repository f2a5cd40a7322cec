// `.voi` files from outside, through the Ogg Vorbis decoder both ways the game uses it: decoded
// whole into a WAVE image (voices and effects, in bytes and in words), and played as the music
// stream on the virtual device, looping over the end of the track (which opens the file again)
// and opened a second time while it plays.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/virtual_audio.h"
#include "sound/music_stream.h"
#include "sound/riff_wave.h"
#include "sound/voi_decoder.h"
#include "tests/fuzz/fuzz_files.h"

namespace {

using namespace lume;

// A decode that succeeds gives a WAVE image the sound device accepts, of the length it reports.
void CheckDecode(const std::string& path, int wordSize) {
  sound::WaveImage image;
  const int32_t length = sound::DecodeVoiToWave(path, wordSize, image);
  if (length < 0) {
    if (image.bytes || image.failure.empty()) __builtin_trap();
    return;
  }
  if (length < sound::WaveImageHeaderBytes || !image.bytes) __builtin_trap();
  const std::span<const uint8_t> bytes(image.bytes.get(), static_cast<size_t>(length));
  sound::WaveReadResult wave = sound::ReadWave(bytes);
  if (wave.error != sound::WaveReadError::None && length > sound::WaveImageHeaderBytes) __builtin_trap();
  if (!wave.data.empty()) {
    volatile uint8_t last = wave.data.back();
    (void)last;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = fuzz::ScratchFolder("voi-fuzz") + "track.voi";
  static platform::VirtualAudioDevice device;
  static sound::MusicStream stream;
  static const bool ready = device.Create() && stream.InitStream(&device) == 0;
  if (!ready) __builtin_trap();

  fuzz::WriteBytes(path, std::span(data, size));
  CheckDecode(path, 1);
  CheckDecode(path, 2);

  // Two halves of the buffer played, then the same file opened again over the playing track.
  if (stream.OpenTrack(path) != 0) __builtin_trap();
  stream.PlayTrack(1);
  device.RunFrames(sound::MusicStream::BufferBytes / 4);
  if (stream.OpenTrack(path) != 0) __builtin_trap();
  stream.PlayTrack(0);
  device.RunFrames(sound::MusicStream::HalfBytes / 4);
  stream.StopTrack();
  return 0;
}

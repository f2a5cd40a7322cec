// Sound: `.voi` decoding against the reference decoder (oggdec) on the same stream, the mixer's
// cost per second of audio with all six channels busy, and the music worker's wake-ups.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/virtual_audio.h"
#include "sound/music_stream.h"
#include "sound/riff_wave.h"
#include "sound/voi_decoder.h"
#include "sound/voi_file.h"

namespace {

using namespace lume;

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A minute of stereo music-like sound encoded by the reference encoder, as `.ogg` and `.voi`.
struct Track {
  std::string folder;
  std::string ogg;
  std::string voi;
  bool ready = false;
  Track() {
    char pattern[] = "/tmp/lume-bench-XXXXXX";
    if (!mkdtemp(pattern)) return;
    folder = pattern;
    ogg = folder + "/track.ogg";
    voi = folder + "/track.voi";
    std::vector<uint8_t> pcm;
    for (int i = 0; i < 44100 * 60; ++i) {
      double t = i / 44100.0;
      double value = 0.3 * std::sin(2 * M_PI * 220 * t) * (0.6 + 0.4 * std::sin(2 * M_PI * 0.5 * t)) +
                     0.2 * std::sin(2 * M_PI * 330 * t + std::sin(2 * M_PI * 3 * t)) +
                     0.1 * std::sin(2 * M_PI * 523.25 * t) * std::exp(-std::fmod(t, 0.5) * 6);
      auto sample = static_cast<int16_t>(value * 20000);
      for (int channel = 0; channel < 2; ++channel) sound::AppendLittle(pcm, static_cast<uint16_t>(sample), 2);
    }
    WriteFile(folder + "/track.wav", sound::WriteWave(platform::MixerFormat, pcm));
    std::string command = "oggenc -Q -o '" + ogg + "' '" + folder + "/track.wav' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return;
    WriteFile(voi, sound::WrapVoi(ReadFile(ogg), 5));
    ready = true;
  }
  ~Track() {
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }
};

const Track& TheTrack() {
  static Track track;
  return track;
}

void BM_DecodeVoiToWave(benchmark::State& state) {
  const Track& track = TheTrack();
  if (!track.ready) {
    state.SkipWithError("oggenc is not installed");
    return;
  }
  for (auto _ : state) {
    sound::WaveImage image;
    benchmark::DoNotOptimize(sound::DecodeVoiToWave(track.voi, 2, image));
  }
  state.SetLabel("60 s stereo track");
}
BENCHMARK(BM_DecodeVoiToWave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference: oggdec decoding the same stream to a WAVE file (a process of its own, as run
// from the shell).
void BM_ReferenceOggdec(benchmark::State& state) {
  const Track& track = TheTrack();
  if (!track.ready) {
    state.SkipWithError("oggdec is not installed");
    return;
  }
  std::string command = "oggdec -Q -o '" + track.folder + "/reference.wav' '" + track.ogg + "'";
  for (auto _ : state) benchmark::DoNotOptimize(std::system(command.c_str()));
  state.SetLabel("60 s stereo track");
}
BENCHMARK(BM_ReferenceOggdec)->Unit(benchmark::kMillisecond)->UseRealTime();

// One second of audio with all six channels busy: five looping effects at different volumes
// and the streaming buffer.
void BM_MixSixChannelsOneSecond(benchmark::State& state) {
  platform::VirtualAudioDevice device;
  device.Create();
  platform::Mixer& mixer = device.Buffers();
  std::vector<uint8_t> pcm;
  for (int i = 0; i < 44100 * 2; ++i) sound::AppendLittle(pcm, static_cast<uint16_t>((i * 37) % 20000 - 10000), 2);
  for (int channel = 1; channel <= 5; ++channel) {
    platform::SoundBufferId id = mixer.CreateStaticBuffer(platform::MixerFormat, pcm);
    mixer.SetVolume(id, -300 * channel);
    mixer.Play(id, true);
  }
  platform::SoundBufferId stream = mixer.CreateStreamBuffer(sound::MusicStream::BufferBytes);
  mixer.WriteStream(stream, 0, std::span<const uint8_t>(pcm.data(), sound::MusicStream::BufferBytes));
  mixer.Play(stream, true);
  for (auto _ : state) device.RunFrames(44100);
  state.SetLabel("per second of audio");
}
BENCHMARK(BM_MixSixChannelsOneSecond)->Unit(benchmark::kMicrosecond);

// The worker's wake-ups while a looping track plays for a minute of audio on the virtual device.
void BM_MusicWorkerWakeUps(benchmark::State& state) {
  const Track& track = TheTrack();
  if (!track.ready) {
    state.SkipWithError("oggenc is not installed");
    return;
  }
  double wakeUpsPerSecond = 0;
  for (auto _ : state) {
    platform::VirtualAudioDevice device;
    device.Create();
    sound::MusicStream stream;
    stream.InitStream(&device);
    stream.OpenTrack(track.voi);
    stream.PlayTrack(1);
    uint64_t before = stream.WorkerWakeUps();
    for (int tick = 0; tick < 30 * 60; ++tick) device.RunTick();
    wakeUpsPerSecond = static_cast<double>(stream.WorkerWakeUps() - before) / (30 * 60 * 0.033);
    stream.CloseStream();
  }
  state.counters["wakeups_per_audio_second"] = wakeUpsPerSecond;
}
BENCHMARK(BM_MusicWorkerWakeUps)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The mixer on the virtual device: attenuation, looping, one-shot ends, stop and resume, format
// conversion and the streaming buffer's notifications.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <thread>

#include "platform/headless_options.h"
#include "platform/platform.h"
#include "platform/virtual_audio.h"
#include "tests/unit/sound/sound_test_support.h"

namespace lume::platform {
namespace {

using sound::testing::Sine;
using sound::testing::ToBytes;

// SetUp creates the virtual device and captures every mixed sample into `mixed`; Static makes a
// buffer in the mixer's own format.
class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(device.Create());
    device.Capture(&mixed);
  }
  Mixer& mixer() { return device.Buffers(); }
  SoundBufferId Static(const std::vector<int16_t>& samples) {
    return mixer().CreateStaticBuffer(MixerFormat, ToBytes(samples));
  }
  VirtualAudioDevice device;
  std::vector<int16_t> mixed;
};

// Attenuation is in hundredths of a decibel, so -600 gives 10^(-6/20) ≈ 0.5012 and -10000 gives
// silence. The tolerance of 1.5 allows for rounding, and every seventh sample is checked.
TEST_F(MixerTest, FullVolumePassesSamplesUnchangedAndAttenuationIsInHundredthsOfADecibel) {
  const std::vector<int16_t> sine = Sine(1000, 20000);
  SoundBufferId id = Static(sine);
  ASSERT_NE(id, NoSoundBuffer);
  mixer().Play(id, false);
  device.RunFrames(1000);
  EXPECT_EQ(mixed, sine);

  struct Case {
    int32_t attenuation;
    double gain;
  };
  for (Case c : {Case{-600, 0.5012}, Case{-2000, 0.1}, Case{-4000, 0.01}, Case{-10000, 0.0}}) {
    mixed.clear();
    mixer().SetVolume(id, c.attenuation);
    EXPECT_EQ(mixer().Volume(id), c.attenuation);
    // Rewinds so each case plays the sine from its start.
    mixer().SetPosition(id, 0);
    mixer().Play(id, false);
    device.RunFrames(1000);
    for (size_t i = 0; i < sine.size(); i += 7) {
      EXPECT_NEAR(mixed[i], sine[i] * c.gain, 1.5) << c.attenuation << " at " << i;
    }
  }
}

// The 200 samples are 100 stereo frames, so 150 frames give the ramp followed by 100 zeros. A
// one-shot that ends returns to status 0 and position 0. Looping for 250 frames stops 50 frames
// into the third pass, which is byte 50 × 4; playing again resumes there with samples 101 to 104.
TEST_F(MixerTest, OneShotStopsAtItsEndLoopingWrapsStopKeepsThePosition) {
  std::vector<int16_t> ramp(200);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i + 1);
  SoundBufferId id = Static(ramp);
  mixer().Play(id, false);
  EXPECT_EQ(mixer().Status(id), BufferPlaying);
  device.RunFrames(150);
  EXPECT_EQ(mixer().Status(id), 0u);
  EXPECT_EQ(std::vector<int16_t>(mixed.begin(), mixed.begin() + 200), ramp);
  EXPECT_EQ(std::count(mixed.begin() + 200, mixed.end(), 0), 100);
  EXPECT_EQ(mixer().Position(id), 0u);

  mixed.clear();
  mixer().Play(id, true);
  EXPECT_EQ(mixer().Status(id), BufferPlaying | BufferLooping);
  device.RunFrames(250);
  std::vector<int16_t> looped = ramp;
  looped.insert(looped.end(), ramp.begin(), ramp.end());
  looped.insert(looped.end(), ramp.begin(), ramp.begin() + 100);
  EXPECT_EQ(mixed, looped);

  mixer().Stop(id);
  EXPECT_EQ(mixer().Position(id), 50u * 4);
  mixed.clear();
  device.RunFrames(10);
  EXPECT_EQ(std::count(mixed.begin(), mixed.end(), 0), 20);
  mixed.clear();
  mixer().Play(id, false);
  device.RunFrames(2);
  EXPECT_EQ(mixed, (std::vector<int16_t>{101, 102, 103, 104}));
}

// 30000 + 10000 - 5000 = 35000 clips to 32767. After stopping `a`, the second frame's first sample
// is 10000 - 5000 = 5000.
TEST_F(MixerTest, SumsBuffersAndClipsToSixteenBits) {
  SoundBufferId a = Static(std::vector<int16_t>(20, 30000));
  SoundBufferId b = Static(std::vector<int16_t>(20, 10000));
  SoundBufferId c = Static(std::vector<int16_t>(20, -5000));
  for (SoundBufferId id : {a, b, c}) mixer().Play(id, false);
  device.RunFrames(1);
  EXPECT_EQ(mixed[0], 32767);
  mixer().Stop(a);
  device.RunFrames(1);
  EXPECT_EQ(mixed[2], 5000);
}

TEST_F(MixerTest, OtherFormatsAreConvertedWhenTheBufferIsMade) {
  // 8-bit unsigned mono at 22050 Hz: one second becomes one second at 44100 Hz stereo.
  std::vector<uint8_t> mono8(22050, 128 + 64);
  WaveFormat format{WaveFormatPcm, 1, 22050, 22050, 1, 8, 0};
  SoundBufferId id = mixer().CreateStaticBuffer(format, mono8);
  ASSERT_NE(id, NoSoundBuffer);
  EXPECT_EQ(mixer().Size(id), 44100u * 4);  // nothing held back by the resampler
  mixer().Play(id, false);
  device.RunFrames(1000);
  // The 8-bit value 192 lies 64 above the unsigned midpoint 128, and 64 × 256 = 16384.
  EXPECT_NEAR(mixed[1000], 16384, 300);
  EXPECT_EQ(mixed[1000], mixed[1001]);  // both channels

  // What cannot be played is refused.
  EXPECT_EQ(mixer().CreateStaticBuffer(WaveFormat{2, 1, 22050, 22050, 1, 8, 0}, mono8), NoSoundBuffer);
  // Refused here: 24-bit samples, a block alignment of 3 for 16-bit stereo, and 3 bytes that are
  // not a whole 4-byte frame of the mixer format.
  EXPECT_EQ(mixer().CreateStaticBuffer(WaveFormat{1, 1, 22050, 66150, 3, 24, 0}, mono8), NoSoundBuffer);
  EXPECT_EQ(mixer().CreateStaticBuffer(WaveFormat{1, 2, 22050, 88200, 3, 16, 0}, mono8), NoSoundBuffer);
  EXPECT_EQ(mixer().CreateStaticBuffer(MixerFormat, std::vector<uint8_t>(3, 0)), NoSoundBuffer);
}

// The 8000-byte stream holds 2000 frames, with signal 1 at byte 0 and signal 2 at byte 4000. The
// waiter records indices until signal 0 ends it. The 2001 frames mixed cross byte 0, then byte
// 4000, then byte 0 again after the wrap.
TEST_F(MixerTest, StreamSignalsOffsetsAsTheCursorPassesThem) {
  EventSet events;
  std::vector<int> order;
  std::thread waiter([&] {
    for (;;) {
      int index = events.WaitAny();
      if (index == 0) return;
      order.push_back(index);
    }
  });
  SoundBufferId id = mixer().CreateStreamBuffer(8000);
  const StreamNotification positions[] = {{0, &events, 1}, {4000, &events, 2}};
  ASSERT_TRUE(mixer().SetNotifications(id, positions));
  std::vector<uint8_t> pattern(8000);
  // Each frame's four bytes share one value, so frame 1000 holds 1000 mod 256 = 0xE8 in every
  // byte, that is, sample 0xE8E8.
  for (size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<uint8_t>(i / 4);
  ASSERT_TRUE(mixer().WriteStream(id, 0, pattern));
  mixer().Play(id, true);
  EXPECT_FALSE(mixer().SetNotifications(id, positions));  // not while playing
  device.RunFrames(999);   // starts at 0: offset 0 is passed at once
  device.RunFrames(1);     // frame 999
  device.RunFrames(1);     // frame 1000 = byte 4000
  device.RunFrames(1000);  // wraps to 0
  events.Signal(0);
  waiter.join();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(mixed[2 * 1000], static_cast<int16_t>(0xE8E8));  // the frame at byte 4000
}

// A released id is handed out again to the next buffer. The ids -1, 64 and 1000 are refused by
// Play, read as silent and ignored by ReleaseBuffer.
TEST_F(MixerTest, ReleasedBuffersAreReusedAndUnknownIdsAreHarmless) {
  SoundBufferId id = Static(std::vector<int16_t>(8, 1));
  mixer().Play(id, true);
  mixer().ReleaseBuffer(id);
  EXPECT_EQ(mixer().Status(id), 0u);
  EXPECT_EQ(Static(std::vector<int16_t>(8, 1)), id);
  for (SoundBufferId bad : {-1, 64, 1000}) {
    EXPECT_FALSE(mixer().Play(bad, false));
    EXPECT_EQ(mixer().Volume(bad), AttenuationSilent);
    mixer().ReleaseBuffer(bad);
  }
}

}  // namespace
}  // namespace lume::platform

namespace lume::platform {
namespace {

TEST(HeadlessAudio, MixesOneTickPerTickAndWritesWhatItMixed) {
  char pattern[] = "/tmp/lume-audio-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::string out = std::string(pattern) + "/mixed.wav";
  HeadlessOptions options;
  options.audioOut = out;
  std::string error;
  ASSERT_TRUE(UseHeadlessBackend(options, error)) << error;
  ASSERT_EQ(CreateMainWindow(WindowLayout{}, "audio"), CreateWindowResult::Created);
  // Pending window messages are drained before the device is made.
  Message message;
  while (PeekMessage()) GetMessage(message);

  AudioDevice& device = SystemAudioDevice();
  ASSERT_EQ(&device, &HeadlessAudioDevice());
  ASSERT_TRUE(device.Create());
  SoundBufferId id = device.Buffers().CreateStaticBuffer(MixerFormat, sound::testing::ToBytes(Sine(100, 3000)));
  device.Buffers().Play(id, true);
  for (int tick = 0; tick < 10; ++tick) SleepMilliseconds(5);  // each idle sleep is one tick
  device.Buffers().ReleaseBuffer(id);
  ShutdownBackend();

  std::vector<uint8_t> file = sound::testing::ReadFile(out);
  ASSERT_EQ(file.size(), 44u + 14553 * 4);  // ten ticks of 33 ms at 44100 Hz
  // The first 44 bytes of the WAV file are skipped; the looping sine repeats, so sample i matches
  // sine[i % size].
  std::vector<int16_t> samples = sound::testing::ToSamples(std::vector<uint8_t>(file.begin() + 44, file.end()));
  std::vector<int16_t> sine = Sine(100, 3000);
  for (size_t i = 0; i < samples.size(); ++i) ASSERT_EQ(samples[i], sine[i % sine.size()]) << i;
  std::filesystem::remove_all(pattern);
}

}  // namespace
}  // namespace lume::platform

namespace lume::platform {
namespace {

// As on the sound card: a mixing thread of its own while the game makes, plays, changes and
// frees buffers and the music worker refills the streaming buffer. Meant for the TSan build.
TEST(MixerThreads, MixingThreadAndGameShareBuffersThroughAtomicsOnly) {
  // One thread mixes 256 frames at a time until `running` is cleared. The worker refills the half
  // the cursor has just left: signal 1 (byte 0) writes bytes 2048 on, and signal 2 writes from 0.
  Mixer mixer;
  std::atomic<bool> running{true};
  std::thread card([&] {
    std::vector<int16_t> out(2 * 256);
    while (running.load()) mixer.Mix(out.data(), 256);
  });
  EventSet events;
  SoundBufferId stream = mixer.CreateStreamBuffer(4096);
  const StreamNotification positions[] = {{0, &events, 1}, {2048, &events, 2}};
  ASSERT_TRUE(mixer.SetNotifications(stream, positions));
  std::thread worker([&] {
    std::vector<uint8_t> half(2048, 3);
    for (;;) {
      int index = events.WaitAny();
      if (index == 0) return;
      mixer.WriteStream(stream, index == 1 ? 2048 : 0, half);
    }
  });
  mixer.Play(stream, true);
  const std::vector<uint8_t> bytes = sound::testing::ToBytes(Sine(2000, 1000));
  // The game side goes through 300 full buffer lifetimes while both threads run.
  for (int round = 0; round < 300; ++round) {
    SoundBufferId id = mixer.CreateStaticBuffer(MixerFormat, bytes);
    mixer.SetVolume(id, -round * 10);
    mixer.Play(id, round % 2 == 0);
    mixer.SetPosition(id, 400);
    EXPECT_NE(mixer.Volume(id), 1);
    mixer.Status(id);
    mixer.Stop(id);
    mixer.ReleaseBuffer(id);
  }
  // The mixing thread is stopped before the worker is ended and before the stream it plays is
  // released.
  running = false;
  card.join();
  events.Signal(0);
  worker.join();
  mixer.ReleaseBuffer(stream);
}

}  // namespace
}  // namespace lume::platform

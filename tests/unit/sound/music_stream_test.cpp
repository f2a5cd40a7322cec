// The music stream on the virtual device: the mixed output compared with the track's samples,
// for looping, ending, pausing and the failures a stream must survive.
#include <gtest/gtest.h>

#include "platform/virtual_audio.h"
#include "sound/music_stream.h"
#include "sound/voi_decoder.h"
#include "sound/voi_file.h"
#include "tests/unit/sound/sound_test_support.h"

namespace lume::sound {
namespace {

using testing::ReadFile;
using testing::WriteFile;

constexpr uint32_t HalfFrames = MusicStream::HalfBytes / 4;

class MusicStreamTest : public testing::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    ASSERT_TRUE(audio.Create());
    audio.Capture(&mixed);
    ASSERT_EQ(stream.InitStream(&audio), 0);
  }
  void TearDown() override {
    stream.CloseStream();
    SoundTest::TearDown();
  }

  // Wraps a real Ogg Vorbis file as `name` and returns its samples (decoded as voices are,
  // which the `.voi` tests check against the reference decoder).
  std::vector<int16_t> Track(const char* ogg, const std::string& name) {
    std::vector<uint8_t> bytes = ReadFile(testing::FreedesktopSounds + ogg);
    if (bytes.empty()) return {};
    WriteFile(Path(name), WrapVoi(bytes, 7));
    WaveImage image;
    int32_t length = DecodeVoiToWave(Path(name), 2, image);
    if (length <= WaveImageHeaderBytes) return {};
    return testing::ToSamples(
        std::vector<uint8_t>(image.bytes.get() + WaveImageHeaderBytes, image.bytes.get() + length));
  }

  // The mixed samples from the first non-zero one on.
  std::vector<int16_t> Heard() const {
    auto first = std::find_if(mixed.begin(), mixed.end(), [](int16_t s) { return s != 0; });
    return std::vector<int16_t>(first, mixed.end());
  }

  platform::VirtualAudioDevice audio;
  MusicStream stream;
  std::vector<int16_t> mixed;
};

TEST_F(MusicStreamTest, LoopingRepeatsTheTrackWithoutAGap) {
  std::vector<int16_t> track = Track("bell.oga", "bell.voi");  // 0.14 s: many loops per half
  if (track.empty()) GTEST_SKIP() << "sound-theme-freedesktop is not installed";
  ASSERT_EQ(stream.OpenTrack(Path("bell.voi")), 0);
  stream.SetStreamVolume(10000);
  stream.PlayTrack(1);
  audio.RunFrames(44100 * 5);
  EXPECT_EQ(stream.GetStreamStatus() & 1, 1u);
  std::vector<int16_t> expected;
  while (expected.size() < mixed.size()) expected.insert(expected.end(), track.begin(), track.end());
  expected.resize(mixed.size());
  ASSERT_TRUE(mixed == expected);
}

TEST_F(MusicStreamTest, OnceEndsWithZerosAndStopsAfterAtMostOneSilentHalf) {
  std::vector<int16_t> track = Track("complete.oga", "complete.voi");  // 1.09 s: ends in the second half
  if (track.empty()) GTEST_SKIP() << "sound-theme-freedesktop is not installed";
  ASSERT_EQ(stream.OpenTrack(Path("complete.voi")), 0);
  stream.SetStreamVolume(10000);
  stream.PlayTrack(0);
  uint32_t playedFrames = 0;
  while (stream.GetStreamStatus() & 1) {
    audio.RunTick();
    playedFrames = static_cast<uint32_t>(mixed.size() / 2);
    ASSERT_LT(playedFrames, 44100u * 10) << "never stopped";
  }
  ASSERT_GE(mixed.size(), track.size());
  EXPECT_TRUE(std::equal(track.begin(), track.end(), mixed.begin()));
  EXPECT_TRUE(std::all_of(mixed.begin() + static_cast<long>(track.size()), mixed.end(), [](int16_t s) { return s == 0; }));
  // The track's last half, then at most one silent half (and the tick in which the stop came).
  uint32_t trackFrames = static_cast<uint32_t>(track.size() / 2);
  uint32_t lastHalfEnd = (trackFrames + HalfFrames - 1) / HalfFrames * HalfFrames;
  EXPECT_LE(playedFrames, lastHalfEnd + HalfFrames + 1456);
  EXPECT_GE(playedFrames, lastHalfEnd);
}

TEST_F(MusicStreamTest, PauseThenResumeGoesOnWhereItStopped) {
  std::vector<int16_t> track = Track("alarm-clock-elapsed.oga", "alarm.voi");  // 6 s at 48 kHz, played as is
  if (track.empty()) GTEST_SKIP() << "sound-theme-freedesktop is not installed";
  ASSERT_EQ(stream.OpenTrack(Path("alarm.voi")), 0);
  stream.PlayTrack(0);
  for (int tick = 0; tick < 40; ++tick) audio.RunTick();
  stream.PauseTrack();
  EXPECT_EQ(stream.GetStreamStatus() & 1, 0u);
  size_t pausedAt = mixed.size();
  for (int tick = 0; tick < 30; ++tick) audio.RunTick();
  EXPECT_TRUE(std::all_of(mixed.begin() + static_cast<long>(pausedAt), mixed.end(), [](int16_t s) { return s == 0; }));
  std::vector<int16_t> before(mixed.begin(), mixed.begin() + static_cast<long>(pausedAt));
  mixed.clear();
  stream.ResumeTrack();
  for (int tick = 0; tick < 100; ++tick) audio.RunTick();
  before.insert(before.end(), mixed.begin(), mixed.end());
  ASSERT_LE(before.size(), track.size());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), track.begin()));
}

TEST_F(MusicStreamTest, MissingFileLeavesTheStreamSilentAndStopStillAnswers) {
  EXPECT_EQ(stream.OpenTrack(Path("missing.voi")), -1);
  stream.PlayTrack(1);
  stream.PauseTrack();
  stream.ResumeTrack();
  stream.StopTrack();
  audio.RunFrames(44100);
  EXPECT_EQ(stream.GetStreamStatus(), 0u);
  EXPECT_TRUE(std::all_of(mixed.begin(), mixed.end(), [](int16_t s) { return s == 0; }));
  // A file the decoder refuses opens, but leaves the stream without a track.
  WriteFile(Path("noise.voi"), std::vector<uint8_t>(4000, 0x33));
  EXPECT_EQ(stream.OpenTrack(Path("noise.voi")), 0);
  stream.PlayTrack(0);
  EXPECT_EQ(stream.GetStreamStatus(), 0u);
}

TEST_F(MusicStreamTest, DamagedOrEmptyTracksEndInsteadOfHanging) {
  std::vector<uint8_t> ogg = ReadFile(testing::FreedesktopSounds + "complete.oga");
  if (ogg.empty()) GTEST_SKIP() << "sound-theme-freedesktop is not installed";
  // Garbage over the middle of the stream: the decoder reports damage, which is never copied.
  std::vector<uint8_t> damaged = ogg;
  for (size_t i = damaged.size() / 3; i < damaged.size() / 2; ++i) damaged[i] = static_cast<uint8_t>(i * 7);
  WriteFile(Path("damaged.voi"), WrapVoi(damaged, 0));
  // Only the headers: a track of no samples, which looping would restart for ever.
  std::vector<uint8_t> headers(ogg.begin(), ogg.begin() + 4000);
  WriteFile(Path("headers.voi"), WrapVoi(headers, 0));
  for (const char* name : {"damaged.voi", "headers.voi"}) {
    for (int32_t loop : {0, 1}) {
      ASSERT_EQ(stream.OpenTrack(Path(name)), 0) << name;
      stream.PlayTrack(loop);
      audio.RunFrames(44100 * 4);
      if (std::string(name) == "headers.voi") {
        EXPECT_EQ(stream.GetStreamStatus(), 0u) << name << " loop " << loop;
      }
      stream.StopTrack();
    }
  }
}

TEST_F(MusicStreamTest, ANewTrackIsNotCutByThePreviousTracksEnd) {
  std::vector<int16_t> bell = Track("bell.oga", "bell.voi");
  std::vector<int16_t> alarm = Track("alarm-clock-elapsed.oga", "alarm.voi");
  if (bell.empty() || alarm.empty()) GTEST_SKIP() << "sound-theme-freedesktop is not installed";
  ASSERT_EQ(stream.OpenTrack(Path("bell.voi")), 0);
  stream.PlayTrack(0);
  audio.RunFrames(1000);  // the bell has ended: its end-of-track countdown runs
  ASSERT_EQ(stream.OpenTrack(Path("alarm.voi")), 0);
  stream.PlayTrack(0);
  mixed.clear();
  audio.RunFrames(44100 * 3);
  EXPECT_EQ(stream.GetStreamStatus() & 1, 1u);
  EXPECT_TRUE(std::equal(mixed.begin(), mixed.end(), alarm.begin()));
}

TEST_F(MusicStreamTest, VolumeAndStatusAndReinitialisation) {
  stream.SetStreamVolume(7600);
  EXPECT_EQ(stream.GetStreamVolume(), 7600);
  EXPECT_EQ(stream.InitStream(&audio), -1);
  MusicStream unopened;
  EXPECT_EQ(unopened.InitStream(nullptr), -2);
  EXPECT_EQ(unopened.GetStreamVolume(), -1);
  EXPECT_EQ(unopened.GetStreamStatus(), 0u);
  EXPECT_EQ(unopened.OpenTrack(Path("x.voi")), -1);
  unopened.StopTrack();
}

}  // namespace
}  // namespace lume::sound

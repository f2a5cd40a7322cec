// The six channels: volumes from the configuration, fades, pause-all and resume-all, the
// window gating and the boxes, through the process-wide device on the virtual output.
#include <gtest/gtest.h>

#include "core/core.h"
#include "platform/trace.h"
#include "platform/virtual_audio.h"
#include "save/save.h"
#include "sound/sound.h"
#include "sound/sound_objects.h"
#include "sound/voi_file.h"
#include "tests/unit/sound/sound_test_support.h"

namespace lume::sound {
namespace {

using testing::StereoWave;
using testing::WriteFile;

// Each test opens the sound device on the virtual output `audio`, starts the music stream and
// builds the volume table from the configuration written here; TearDown shuts the music stream
// down before the device it plays through.
class ChannelsTest : public testing::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    // The initialisation reports success as 1; every later call in these tests goes to the device
    // opened here.
    ASSERT_EQ(InitSoundDeviceOn(audio), 1);
    StartMusicStream();
    auto& config = save::System.ConfigValues;
    config[4] = 9;  // music
    config[6] = 9;  // effects
    config[20] = 5; // voice of character 0
    // The table is built after the three configuration values are set, so the voice level 5 is in
    // place when ApplyConfigVolumes later reads it.
    BuildVolumeTable(save::System.ConfigValues);
    WriteFile(Path("loop.wav"), StereoWave(testing::Sine(44100, 8000)));
  }
  void TearDown() override {
    ShutdownMusicStream();
    ShutdownSoundDevice();
    SoundTest::TearDown();
  }
  // Frame steps of the shell: the fades step, then one tick of sound is mixed.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      StepFades();
      audio.RunTick();
    }
  }
  // Returns the 1-based frame after which the channel stopped playing, or -1 if it still plays
  // after `limit` frames.
  int FramesUntilSilent(int channel, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frames(1);
      if (!IsChannelPlaying(channel)) return frame;
    }
    return -1;
  }
  platform::VirtualAudioDevice audio;
};

// Index 0 of the table is silence and levels 1 to 9 rise by 300 from 7600 to 10000. The voice
// channel starts at 0 until a speaking character is applied: character 0 reads config[20] = 5,
// giving VolumeTable[5] = 8800. Levels -1 and 42 both give 0.
TEST_F(ChannelsTest, VolumeTableAndLevels) {
  EXPECT_EQ(Sound.VolumeTable, (std::array<int32_t, 10>{0, 7600, 7900, 8200, 8500, 8800, 9100, 9400, 9700, 10000}));
  EXPECT_EQ(Sound.ChannelVolume, (std::array<int32_t, 6>{10000, 0, 10000, 10000, 10000, 10000}));
  ApplyConfigVolumes(save::System.ConfigValues, 0);
  EXPECT_EQ(Sound.ChannelVolume[1], 8800);
  SetVoiceCharacter(save::System.ConfigValues, -1);
  EXPECT_EQ(Sound.ChannelVolume[1], 0);
  SetChannelLevel(3, 0);
  EXPECT_EQ(Sound.ChannelVolume[3], 0);
  SetChannelLevel(3, -1);
  EXPECT_EQ(Sound.ChannelVolume[3], 0);
  SetChannelLevel(3, 42);  // a damaged configuration reads no further than the table
  EXPECT_EQ(Sound.ChannelVolume[3], 0);
  SetVoiceCharacter(save::System.ConfigValues, 99);
  EXPECT_EQ(Sound.ChannelVolume[1], 0);
}

// A slower speed takes more frames, and speed 0 takes exactly twice speed 1 (190 against 95).
// After each fade the channel is restarted to check that it plays at 10000 again.
TEST_F(ChannelsTest, FadesStopAfterTheirFramesAndTheNextStartPlaysAtTheConfiguredVolume) {
  struct Case {
    int32_t speed;
    int frames;
  };
  // Speeds 1 and 0 land exactly on 500: such a fade ends there like every other fade-out.
  for (Case c : {Case{3, 32}, Case{2, 48}, Case{1, 95}, Case{0, 190}}) {
    PlayChannel(3, "loop.wav", 1);
    ASSERT_TRUE(ChannelPlaying(3));
    FadeChannel(3, c.speed);
    EXPECT_EQ(FramesUntilSilent(3, 400), c.frames) << "speed " << c.speed;
    // A fade speed of -1 marks a channel with no fade running; a finished fade returns to it.
    EXPECT_EQ(Sound.FadeSpeed[3], -1);
    StartChannel(3, 1);
    EXPECT_TRUE(ChannelPlaying(3));
    Frames(1);
    // After one mixed frame the slot is back at full volume, so a finished fade leaves no lowered
    // volume behind.
    EXPECT_EQ(TheSoundDevice().GetSlotVolume(3), 10000);
  }
}

// A fade speed of -1 stops an effect at once. The music channel, wrapped with WrapVoi(..., 0),
// stops at once even at speed 3.
TEST_F(ChannelsTest, FadeAtOnceAndMusicFadesStopImmediately) {
  WriteFile(Path("bgm.voi"), WrapVoi(testing::ReadFile(testing::FreedesktopSounds + "complete.oga"), 0));
  PlayChannel(4, "loop.wav", 1);
  FadeChannel(4, -1);
  EXPECT_FALSE(ChannelPlaying(4));
  EXPECT_EQ(Sound.FadeSpeed[4], -1);
  PlayChannel(0, "bgm.voi", 1);
  Frames(2);
  // The music file comes from the system's sound theme, so without the theme the second half
  // cannot run.
  if (!ChannelPlaying(0)) GTEST_SKIP() << "sound-theme-freedesktop is not installed";
  FadeChannel(0, 3);
  EXPECT_FALSE(ChannelPlaying(0));
}

// Channel 5 is stopped before the pause, so only channel 2 is recorded. A second pause overwrites
// the record with zeros, and the resume after it starts nothing.
TEST_F(ChannelsTest, PauseAllRecordsWhatPlayedAndResumeAllContinuesIt) {
  PlayChannel(2, "loop.wav", 1);
  PlayChannel(5, "loop.wav", 0);
  StopChannel(5);
  Frames(3);
  PauseAllChannels();
  EXPECT_EQ(Sound.Channels.wasPlaying, (std::array<int32_t, 6>{0, 0, 1, 0, 0, 0}));
  EXPECT_FALSE(ChannelPlaying(2));
  PauseAllChannels();  // nothing plays now, so nothing is recorded
  EXPECT_EQ(Sound.Channels.wasPlaying, (std::array<int32_t, 6>{}));
  ResumeAllChannels();
  EXPECT_FALSE(ChannelPlaying(2));

  PlayChannel(2, "loop.wav", 1);
  PauseAllChannels();
  ResumeAllChannels();
  EXPECT_TRUE(ChannelPlaying(2));
}

// Starting and resuming are refused while the window is inactive. StartChannel after reactivation
// plays the name PlayChannel recorded, even though that call played nothing.
TEST_F(ChannelsTest, MinimisedWindowStartsNoEffectsOrVoices) {
  core::Shell.WindowActive = 0;
  PlayChannel(2, "loop.wav", 1);
  EXPECT_FALSE(ChannelPlaying(2));
  core::Shell.WindowActive = 1;
  StartChannel(2, 1);
  EXPECT_TRUE(ChannelPlaying(2));
  StopChannel(2);
  core::Shell.WindowActive = 0;
  ResumeChannel(2);
  EXPECT_FALSE(ChannelPlaying(2));
}

// A muted voice loads nothing and returns 0. An effect at level 0 still counts as playing, yet
// every sample captured over two frames is zero.
TEST_F(ChannelsTest, MutedVoiceLoadsNothingAndEffectsAtLevelZeroPlaySilently) {
  WriteFile(Path("voice.wav"), StereoWave(testing::Sine(4410, 8000)));
  SetVoiceCharacter(save::System.ConfigValues, -1);
  EXPECT_EQ(LoadChannel(1, "voice.wav"), 0);
  SetChannelLevel(2, 0);
  PlayChannel(2, "loop.wav", 0);
  EXPECT_TRUE(ChannelPlaying(2));
  std::vector<int16_t> mixed;
  // Samples are collected only between Capture(&mixed) and Capture(nullptr), so the captured mix
  // covers just the two frames in between.
  audio.Capture(&mixed);
  Frames(2);
  audio.Capture(nullptr);
  EXPECT_TRUE(std::all_of(mixed.begin(), mixed.end(), [](int16_t s) { return s == 0; }));
}

TEST_F(ChannelsTest, NamesAndModesAreRecordedBeforeLoadingAndRefusalsShowTheirBoxes) {
  WriteFile(Path("upper.WAV"), StereoWave(testing::Sine(100, 100)));
  WriteFile(Path("song.mp3"), std::vector<uint8_t>(10, 1));
  PlayChannel(3, "missing.wav", 1);
  EXPECT_STREQ(Sound.Channels.name[3].data(), "missing.wav");
  EXPECT_EQ(Sound.Channels.mode[3], 1);
  EXPECT_EQ(LoadChannel(4, "upper.WAV"), 1);
  EXPECT_EQ(LoadChannel(4, "song.mp3"), 0);
  // The box for channel 5 names effect buffer 3.
  ReplayChannel(5);  // effect 3 holds no sound
  PlayChannel(2, std::string(300, 'a'), 0);  // a name longer than the record is cut to fit
  EXPECT_EQ(std::string(Sound.Channels.name[2].data()).size(), ChannelNameBytes - 1);
  // Resetting clears the stored names, including the one kept for the failed load on channel 3.
  ResetChannelState();
  EXPECT_STREQ(Sound.Channels.name[3].data(), "");

  // Boxes appear in call order: the missing file, the refused extension, then the empty effect
  // buffer.
  std::vector<std::string> boxes = TraceLines("messagebox");
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_NE(boxes[0].find("\"text\":" + platform::JsonQuote(Path("missing.wav")) + ",\"caption\":\"FILE LOAD ERROR\""),
            std::string::npos);
  EXPECT_NE(boxes[1].find("\"caption\":\"サウンドファイルは.wavと.voiのみです\""), std::string::npos);
  EXPECT_NE(boxes[2].find("\"text\":\"SEバッファ3はデータがありません。\",\"caption\":\"SEエラー\""), std::string::npos);
}

// The voice and effect channels (1 and 3) report the failure "after the prefix", the music channel
// without it, and a missing file reports that it cannot be opened. Each case writes a "sound"
// trace line and the same text to stderr.
TEST_F(ChannelsTest, UnplayableVoiAndMusicFilesAreReportedWithTheFileAndTheReason) {
  WriteFile(Path("noise.voi"), std::vector<uint8_t>(500, 0x41));
  ApplyConfigVolumes(save::System.ConfigValues, 0);  // a speaking character, so the voice loads
  ::testing::internal::CaptureStderr();
  PlayChannel(1, "noise.voi", 0);
  PlayChannel(3, "noise.voi", 0);
  PlayChannel(0, "noise.voi", 1);
  PlayChannel(0, "missing.voi", 1);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(ChannelPlaying(0));
  EXPECT_FALSE(ChannelPlaying(1));

  const std::string refused = "not an Ogg Vorbis stream";
  const std::string cases[][2] = {{"noise.voi", refused + " after the prefix"},
                                  {"noise.voi", refused + " after the prefix"},
                                  {"noise.voi", refused},
                                  {"missing.voi", "cannot be opened"}};
  std::vector<std::string> lines = TraceLines("sound");
  ASSERT_EQ(lines.size(), 4u);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string path = Path(cases[i][0]);
    EXPECT_NE(lines[i].find("\"file\":" + platform::JsonQuote(path) + ",\"error\":\"" + cases[i][1] + "\""),
              std::string::npos) << lines[i];
    EXPECT_NE(log.find("lume: cannot play the sound file " + path + ": " + cases[i][1] + "\n"), std::string::npos)
        << log;
  }
  // The music channel shows no box; a voice or effect that cannot be decoded neither.
  EXPECT_TRUE(TraceLines("messagebox").empty());
}

// With EffectReplayModes[0] set to 1, ReplayChannel(2) is traced as a start with mode 1. The fade
// line carries the 2 passed as its speed, and the pause records channel 2 as having played, as the
// state's channel entries show.
TEST_F(ChannelsTest, VoiEffectsDecodeAndOperationsAreTraced) {
  std::vector<uint8_t> ogg = testing::ReadFile(testing::FreedesktopSounds + "bell.oga");
  if (ogg.empty()) GTEST_SKIP() << "sound-theme-freedesktop is not installed";
  WriteFile(Path("bell.voi"), WrapVoi(ogg, 3));
  Sound.EffectReplayModes[0] = 1;
  PlayChannel(2, "bell.voi", 0);
  EXPECT_TRUE(ChannelPlaying(2));
  ReplayChannel(2);
  FadeChannel(2, 2);
  PauseAllChannels();
  std::string state = StateJsonFields();
  EXPECT_EQ(state.rfind(",\"channels\":[{\"mode\":0,\"wasPlaying\":0,\"name\":\"\",\"playing\":0},", 0), 0u) << state;
  EXPECT_NE(state.find("{\"mode\":0,\"wasPlaying\":1,\"name\":\"bell.voi\",\"playing\":0}"), std::string::npos);

  std::vector<std::string> lines = TraceLines("channel");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("\"op\":\"play\",\"channel\":2,\"file\":\"bell.voi\",\"mode\":0"), std::string::npos);
  EXPECT_NE(lines[1].find("\"op\":\"start\",\"channel\":2,\"file\":\"bell.voi\",\"mode\":1"), std::string::npos);
  EXPECT_NE(lines[2].find("\"op\":\"fade\",\"channel\":2,\"file\":\"bell.voi\",\"mode\":2"), std::string::npos);
  EXPECT_NE(lines[3].find("\"op\":\"pause\",\"channel\":2"), std::string::npos);
}

}  // namespace
}  // namespace lume::sound

// The script's sound instructions reaching the channels: music, voice and effects, their checks
// and `SkipMode`, and the channel resets and pauses of the interpreter.
#include <gtest/gtest.h>

#include "platform/virtual_audio.h"
#include "script/interpreter.h"
#include "script/message.h"
#include "sound/sound.h"
#include "sound/voi_file.h"
#include "tests/unit/script/script_fixture.h"
#include "tests/unit/sound/sound_test_support.h"

namespace lume::script::test {
namespace {

// Before any instruction runs, the fixture sets up the sound device on virtual audio, the music
// stream and the volume table built from the config values. It also writes a one-second stereo
// sine as se.wav, and bgm.voi only when the Ogg file exists.
class SoundInstructionsTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    core::Shell.WindowActive = 1;
    ASSERT_EQ(sound::InitSoundDeviceOn(audio), 1);
    sound::StartMusicStream();
    save::System.ConfigValues[4] = 9;
    save::System.ConfigValues[6] = 9;
    save::System.ConfigValues[20 + 3] = 7;  // character 3's voice level
    sound::BuildVolumeTable(save::System.ConfigValues);
    // 44100 frames make one second at the mixer's rate.
    WriteGameFile("se.wav", sound::testing::StereoWave(sound::testing::Sine(44100, 5000)));
    std::vector<uint8_t> ogg = sound::testing::ReadFile(sound::testing::FreedesktopSounds + "complete.oga");
    haveOgg = !ogg.empty();
    // The stream is handed the file from its first byte: the decoder finds the stream behind the prefix.
    if (haveOgg) WriteGameFile("bgm.voi", sound::WrapVoi(ogg, 5));
  }
  void TearDown() override {
    sound::ShutdownMusicStream();
    sound::ShutdownSoundDevice();
    ScriptTest::TearDown();
  }
  // Each program is loaded and given one script frame, which runs it up to its Stop or ToTitle.
  void Run(const Code& code) {
    Load(code);
    RunScriptFrame();
  }
  platform::VirtualAudioDevice audio;
  bool haveOgg = false;
};

// These are the instruction bytes the programs below are built from; each program ends in Stop or
// ToTitle.
constexpr uint8_t PlayMusic = 0x45, FadeMusic = 0x46, PlayVoice = 0x47, PlayEffectInSkip = 0x4A,
                  PlayEffect = 0x4B, FadeEffect = 0x4C, ToTitle = 0x51, Stop = 0x7E;

TEST_F(SoundInstructionsTest, MusicIsCheckedThenPlayedOutsideSkipMode) {
  {
    Code code;
    code.bytes.reserve(256);
    // The first track is refused for its extension, and the second is refused because the file
    // does not exist. Neither of them records a name on channel 0.
    code.Op(PlayMusic).Str("bgm.mp3").Imm(1).Op(PlayMusic).Str("none.voi").Imm(1).Op(Stop);
    Run(code);
  }
  std::string trace = Trace();
  EXPECT_NE(trace.find("\"caption\":\"BGMの拡張子はVOIのみです。\""), std::string::npos) << trace;
  EXPECT_NE(trace.find("none.voi\",\"caption\":\"FILE LOAD ERROR\""), std::string::npos) << trace;
  EXPECT_STREQ(sound::Sound.Channels.name[0].data(), "");
  if (!haveOgg) GTEST_SKIP() << "sound-theme-freedesktop is not installed";

  Interpreter.SkipMode = 1;
  {
    Code code;
    code.bytes.reserve(256);
    code.Op(PlayMusic).Str("BGM.VOI").Imm(1).Op(Stop);
    Run(code);
  }
  EXPECT_FALSE(sound::ChannelPlaying(0));
  Interpreter.SkipMode = 0;
  {
    Code code;
    code.bytes.reserve(256);
    code.Op(PlayMusic).Str("bgm.voi").Imm(1).Op(Stop);
    Run(code);
  }
  EXPECT_TRUE(sound::ChannelPlaying(0));
  EXPECT_STREQ(sound::Sound.Channels.name[0].data(), "bgm.voi");
  EXPECT_EQ(sound::Sound.Channels.mode[0], 1);
  {
    Code code;
    code.bytes.reserve(256);
    // Fading the music with 2 leaves channel 0 no longer playing once the frame has run.
    code.Op(FadeMusic).Int(2).Op(Stop);
    Run(code);
  }
  EXPECT_FALSE(sound::ChannelPlaying(0));
}

TEST_F(SoundInstructionsTest, VoicePlaysAtTheSpeakersVolume) {
  // PlayVoice reads the speaker from switch 10. Speaker 3's level of 7, through the table built in
  // SetUp, gives the volume of 9400.
  Interpreter.Switches[10] = 3;
  {
    Code code;
    code.bytes.reserve(256);
    code.Op(PlayVoice).Int(10).Str("se.wav").Imm(0).Op(Stop);
    Run(code);
  }
  EXPECT_EQ(MessageWindow.CurrentSpeaker, 3);
  EXPECT_EQ(Interpreter.RememberedSpeaker, 3);
  EXPECT_STREQ(MessageWindow.VoiceName.data(), "se.wav");
  EXPECT_EQ(sound::Sound.ChannelVolume[1], 9400);
  EXPECT_TRUE(sound::ChannelPlaying(1));
  // A character whose voice is muted loads nothing.
  Interpreter.Switches[10] = 4;
  sound::StopChannel(1);
  {
    Code code;
    code.bytes.reserve(256);
    code.Op(PlayVoice).Int(10).Str("se.wav").Imm(0).Op(Stop);
    Run(code);
  }
  EXPECT_FALSE(sound::ChannelPlaying(1));
  // The current voice's name holds 259 bytes; a longer one is cut there.
  const std::string longName = "voice/" + std::string(200, 'v') + ".voi";
  // The 210-character name fits and is kept whole, while the 300-character one is cut to
  // VoiceNameSize - 1 bytes, leaving the last byte for the terminator.
  for (const std::string& name : {longName, std::string(300, 'w')}) {
    Code code;
    code.bytes.reserve(512);
    code.Op(PlayVoice).Int(10).Str(name).Imm(0).Op(Stop);
    Run(code);
    EXPECT_EQ(std::string(MessageWindow.VoiceName.data()), name.substr(0, VoiceNameSize - 1));
  }
}

// Effect n plays on channel n + 2, so effect 1 is channel 3, effect 2 is channel 4 and effect 0 is
// channel 2. In SkipMode, PlayEffect only records the replay mode, while PlayEffectInSkip still
// plays.
TEST_F(SoundInstructionsTest, EffectsKeepTheirReplayModeAndSkipModeDecidesWhatPlays) {
  Interpreter.SkipMode = 1;
  {
    Code code;
    code.bytes.reserve(256);
    code.Op(PlayEffect).Imm(1).Str("se.wav").Imm(1).Op(Stop);
    Run(code);
  }
  EXPECT_FALSE(sound::ChannelPlaying(3));
  EXPECT_EQ(sound::Sound.EffectReplayModes[1], 1);
  {
    Code code;
    code.bytes.reserve(256);
    code.Op(PlayEffectInSkip).Imm(2).Str("se.wav").Imm(1).Op(Stop);
    Run(code);
  }
  EXPECT_TRUE(sound::ChannelPlaying(4));
  Interpreter.SkipMode = 0;
  // An effect number outside 0..3 would play on the music or voice channel: nothing happens.
  {
    Code code;
    code.bytes.reserve(256);
    // Effect -2 would map to channel 0, the music's channel, so its name must stay empty.
    // FadeEffect with 9 is likewise out of range.
    code.Op(PlayEffect).Imm(-2).Str("se.wav").Imm(1).Op(FadeEffect).Imm(9).Int(-1).Op(Stop);
    Run(code);
  }
  EXPECT_STREQ(sound::Sound.Channels.name[0].data(), "");
  {
    Code code;
    code.bytes.reserve(256);
    code.Op(FadeEffect).Imm(2).Int(-1).Op(Stop);
    Run(code);
  }
  EXPECT_FALSE(sound::ChannelPlaying(4));
}

// ToTitle stops channel 2 but marks it as playing before, and sets GameMode to 3. ResetInterpreter
// then clears both that mark and the channel's name.
TEST_F(SoundInstructionsTest, ToTitlePausesAndAPackageResetClearsTheChannelRecords) {
  {
    Code code;
    code.bytes.reserve(256);
    code.Op(PlayEffect).Imm(0).Str("se.wav").Imm(1).Op(ToTitle);
    Run(code);
  }
  EXPECT_FALSE(sound::ChannelPlaying(2));
  EXPECT_EQ(sound::Sound.Channels.wasPlaying[2], 1);
  EXPECT_EQ(core::Shell.GameMode, 3);
  ResetInterpreter();
  EXPECT_EQ(sound::Sound.Channels.wasPlaying[2], 0);
  EXPECT_STREQ(sound::Sound.Channels.name[2].data(), "");
}

}  // namespace
}  // namespace lume::script::test

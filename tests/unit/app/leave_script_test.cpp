// Leaving a running script from the pop-up menu (back to the title, the event menu or the gift
// menu) pauses every sound channel, so the screen it goes to can resume them.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/window_procedure.h"
#include "platform/virtual_audio.h"
#include "res/menus.h"
#include "save/save.h"
#include "sound/sound.h"
#include "tests/unit/sound/sound_test_support.h"

namespace lume::app {
namespace {

class LeaveScriptTest : public sound::testing::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    ASSERT_EQ(sound::InitSoundDeviceOn(audio_), 1);
    save::System.ConfigValues[6] = 9;  // effects
    sound::BuildVolumeTable(save::System.ConfigValues);
    sound::testing::WriteFile(Path("loop.wav"), sound::testing::StereoWave(sound::testing::Sine(44100, 8000)));
  }
  void TearDown() override {
    sound::ShutdownSoundDevice();
    SoundTest::TearDown();
  }
  platform::VirtualAudioDevice audio_;
};

TEST_F(LeaveScriptTest, EveryWayOutPausesTheChannels) {
  for (int32_t command : {res::command::BackToTitle, res::command::BackToEventMenu, res::command::BackToGiftMenu}) {
    SCOPED_TRACE(command);
    sound::Sound.Channels.wasPlaying.fill(0);
    sound::PlayChannel(3, "loop.wav", sound::PlayLooping);
    audio_.RunTick();
    ASSERT_TRUE(sound::ChannelPlaying(3));
    core::Shell.GameMode = core::mode::ExtraScript;
    RunCommand(command);
    EXPECT_FALSE(sound::ChannelPlaying(3));
    EXPECT_EQ(sound::Sound.Channels.wasPlaying[3], 1) << "recorded for the resume";
  }
}

}  // namespace
}  // namespace lume::app

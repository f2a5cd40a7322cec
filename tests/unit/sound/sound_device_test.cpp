// The sound device: its opening steps and their boxes, and the slots loaded from WAVE files and
// images.
#include <gtest/gtest.h>

#include "platform/virtual_audio.h"
#include "sound/riff_wave.h"
#include "sound/sound_device.h"
#include "tests/unit/sound/sound_test_support.h"

namespace lume::sound {
namespace {

using testing::ReadFile;
using testing::StereoWave;
using testing::WriteFile;

// A device whose opening fails at a chosen step (1..6), or offers many outputs.
class FailingDevice final : public platform::AudioDevice {
 public:
  // `failingStep` chooses which of the six opening calls returns false; 0 fails none. `outputs`
  // sets how many outputs are listed.
  explicit FailingDevice(int failingStep, int outputs = 1) : failingStep_(failingStep), outputs_(outputs) {}
  bool EnumerateOutputs(std::vector<platform::OutputDeviceInfo>& outputs) override {
    // Each description is "output N" followed by 80 'x' characters, which makes it longer than the
    // width SoundDevice keeps. The outputs are appended even when step 1 fails.
    for (int i = 0; i < outputs_; ++i) outputs.push_back({"output " + std::to_string(i) + std::string(80, 'x'), "m"});
    return failingStep_ != 1;
  }
  bool Create() override {
    // `created_` mirrors the result of Create, so that IsCreated and Close follow it.
    created_ = failingStep_ != 2;
    return created_;
  }
  bool SetCooperation() override { return failingStep_ != 3; }
  // The requested config is stored before the step can fail, so a test can check what SoundDevice
  // asked for.
  bool SetSpeakerConfig(uint32_t config) override {
    speakers = config;
    return failingStep_ != 4;
  }
  bool CreatePrimaryBuffer() override { return failingStep_ != 5; }
  bool SetPrimaryFormat(const platform::WaveFormat& format) override {
    // Step 6 fails without passing the format on; on every other step the base AudioDevice
    // decides.
    return failingStep_ != 6 && AudioDevice::SetPrimaryFormat(format);
  }
  void Close() override { created_ = false; }
  bool IsCreated() const override { return created_; }
  uint32_t speakers = 0;

 private:
  int failingStep_;
  int outputs_;
  bool created_ = false;
};

// The fixture's device opens on the virtual output, and the mixed samples are captured into
// `mixed` after Initialize.
class SoundDeviceTest : public testing::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    ASSERT_EQ(device.Initialize(audio), 1);
    audio.Capture(&mixed);
  }
  void TearDown() override {
    device.Shutdown();
    SoundTest::TearDown();
  }
  platform::VirtualAudioDevice audio;
  SoundDevice device;
  std::vector<int16_t> mixed;
};

// Each failing step makes Initialize return 0 and show one box, and the working device shows none.
// Six boxes therefore come out in step order.
TEST_F(SoundDeviceTest, EachFailingOpeningStepShowsItsBox) {
  const char* texts[] = {"デバイスの検索に失敗しました", "DirectSound オブジェクトの作成に失敗しました",
                         "協調レベル設定に失敗しました", "スピーカーの設定に失敗しました",
                         "プライマリ・バッファの作成に失敗しました",
                         "プライマリ・バッファのフォーマット設定に失敗しました"};
  for (int step = 1; step <= 6; ++step) {
    FailingDevice failing(step);
    SoundDevice other;
    EXPECT_EQ(other.Initialize(failing), 0) << step;
    // Without a device (steps 1 to 3 failed to make one) loads fail silently; after that the
    // device is used as it is.
    EXPECT_EQ(other.Device() != nullptr, step >= 3) << step;
  }
  FailingDevice ok(0);
  SoundDevice other;
  EXPECT_EQ(other.Initialize(ok), 1);
  // The exact configuration value SoundDevice passes to the device is pinned here.
  EXPECT_EQ(ok.speakers, 0x00140004u);

  // TraceLines shuts the backend down before it reads the trace, so it comes after every device
  // call in the test.
  std::vector<std::string> boxes = TraceLines("messagebox");
  ASSERT_EQ(boxes.size(), 6u);
  for (int step = 0; step < 6; ++step) {
    EXPECT_NE(boxes[step].find(std::string("\"text\":\"") + texts[step] + "\""), std::string::npos) << boxes[step];
    EXPECT_NE(boxes[step].find("\"caption\":\"Error\",\"buttons\":\"ok\""), std::string::npos) << boxes[step];
  }
}

// Twelve outputs are offered but only ten are kept, and each description of 88 or more characters
// is cut to 63.
TEST_F(SoundDeviceTest, KeepsTheFirstTenOutputsCutToTheirWidth) {
  FailingDevice many(0, 12);
  SoundDevice other;
  EXPECT_EQ(other.Initialize(many), 1);
  EXPECT_EQ(other.Outputs().count, 10);
  EXPECT_EQ(other.Outputs().description[9].size(), 63u);
}

// Creation fails at step 2, so there is no device. The load returns 0, the slot queries return -1
// and 0, and stopping or setting the volume of the empty slot must return without effect.
TEST_F(SoundDeviceTest, WithoutADeviceLoadsFailAndSlotsStayEmpty) {
  FailingDevice broken(2);
  SoundDevice other;
  other.Initialize(broken);
  WriteFile(Path("a.wav"), StereoWave(testing::Sine(100, 1000)));
  EXPECT_EQ(other.LoadWaveFile(2, Path("a.wav")), 0);
  EXPECT_EQ(other.GetSlotVolume(2), -1);
  EXPECT_EQ(other.GetSlotStatus(2), 0u);
  other.StopSlot(2);
  other.SetSlotVolume(2, 5000);
}

TEST_F(SoundDeviceTest, RealWaveFilesLoadAndPlay) {
  std::string path = testing::AlsaSounds + "Front_Left.wav";
  if (ReadFile(path).empty()) GTEST_SKIP() << "alsa-utils is not installed";
  ASSERT_EQ(device.LoadWaveFile(2, path), 1);
  device.PlaySlot(2, PlayOnce, 10000);
  EXPECT_EQ(device.GetSlotStatus(2) & 1, 1u);
  audio.RunFrames(44100);
  // More than 1000 samples beyond ±1000 in one second show that the file was heard, not silence.
  EXPECT_GT(std::count_if(mixed.begin(), mixed.end(), [](int16_t s) { return s > 1000 || s < -1000; }), 1000);
  audio.RunFrames(44100 * 3);
  EXPECT_EQ(device.GetSlotStatus(2), 0u);  // a one-shot sound ends by itself
}

TEST_F(SoundDeviceTest, StopKeepsThePositionAndResumeKeepsTheMode) {
  std::vector<int16_t> ramp(2000);
  // StereoWave interleaves the values as given, so frame f holds 2f and 2f+1, and the 2000 values
  // make 1000 frames.
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i);
  WriteFile(Path("ramp.wav"), StereoWave(ramp));
  ASSERT_EQ(device.LoadWaveFile(3, Path("ramp.wav")), 1);
  device.PlaySlot(3, PlayLooping, 10000);
  audio.RunFrames(300);
  device.StopSlot(3);
  EXPECT_EQ(device.GetSlotStatus(3), 0u);
  mixed.clear();
  device.ResumeSlot(3, 10000);
  EXPECT_EQ(device.GetSlotStatus(3), platform::BufferPlaying | platform::BufferLooping);
  audio.RunFrames(1000);
  // After resuming at frame 300, sample 1400 is frame 700 of the new run. 300 + 700 = 1000 is the
  // ramp's length, so that frame is frame 0 again, whose value is 0.
  EXPECT_EQ(mixed[0], 600);     // from frame 300
  EXPECT_EQ(mixed[1400], 0);    // wrapped: looping kept
  EXPECT_EQ(device.GetSlotVolume(3), 10000);
  device.SetSlotVolume(3, 8000);
  EXPECT_EQ(device.GetSlotVolume(3), 8000);

  // Loading over a playing slot stops the old sound.
  ASSERT_EQ(device.LoadWaveFile(3, Path("ramp.wav")), 1);
  EXPECT_EQ(device.GetSlotStatus(3), 0u);
}

TEST_F(SoundDeviceTest, RefusalsShowTheirBoxesAndLeaveTheSlotEmpty) {
  WriteFile(Path("good.wav"), StereoWave(testing::Sine(100, 1000)));
  // Format tag 2 is not PCM. The 18-byte format chunk carries an extra size of 32.
  platform::WaveFormat adpcm{2, 1, 22050, 11025, 512, 4, 32};
  const std::vector<uint8_t> notPcm = WriteWave(adpcm, std::vector<uint8_t>(1024, 0), 18);
  WriteFile(Path("adpcm.wav"), notPcm);

  // The slot first holds a good sound, so the refused load that follows must empty it.
  ASSERT_EQ(device.LoadWaveFile(2, Path("good.wav")), 1);
  EXPECT_EQ(device.LoadWaveFile(2, Path("adpcm.wav")), 0);
  EXPECT_EQ(device.GetSlotVolume(2), -1);  // freed before the load
  EXPECT_EQ(device.LoadWaveFile(2, Path("missing.wav")), 0);
  // A refused image gets the reason as its text and "VOI ERROR" as its caption, unlike a refused
  // file, whose path is the text.
  EXPECT_EQ(device.LoadWaveImage(2, notPcm), 0);
  EXPECT_EQ(device.GetSlotStatus(2), 0u);
  // The boxes for these empty slots name slot 5 as 3 and slot 4 as 2: each shown number is two
  // less than the slot index.
  device.PlaySlot(5, PlayOnce, 10000);
  device.ResumeSlot(4, 10000);

  std::vector<std::string> boxes = TraceLines("messagebox");
  ASSERT_EQ(boxes.size(), 5u);
  auto has = [](const std::string& line, const std::string& text, const std::string& caption) {
    return line.find("\"text\":\"" + text + "\",\"caption\":\"" + caption + "\"") != std::string::npos &&
           line.find("\"icon\":\"error\"") != std::string::npos;
  };
  EXPECT_TRUE(has(boxes[0], Path("adpcm.wav"), "WAVEファイルはPCMフォーマットではありません")) << boxes[0];
  EXPECT_TRUE(has(boxes[1], Path("missing.wav"), "FILE LOAD ERROR")) << boxes[1];
  EXPECT_TRUE(has(boxes[2], "WAVEファイルはPCMフォーマットではありません", "VOI ERROR")) << boxes[2];
  EXPECT_TRUE(has(boxes[3], "SEバッファ3はデータがありません。", "SEエラー")) << boxes[3];
  EXPECT_TRUE(has(boxes[4], "SEバッファ2はデータがありません。", "SEエラー")) << boxes[4];
}

TEST_F(SoundDeviceTest, DamagedWaveFilesAreRefusedWithTheFileAndTheReason) {
  std::vector<uint8_t> truncated = StereoWave(testing::Sine(100, 1000));
  // Removing the last 10 bytes leaves the data chunk's size claiming more than the file holds.
  truncated.erase(truncated.end() - 10, truncated.end());
  std::vector<uint8_t> noData = StereoWave(testing::Sine(100, 1000));
  // 20 + 16 + 2 is the 12-byte RIFF header with the 8-byte format header, the 16 format bytes, and
  // two bytes of the next header, so no data chunk can be found.
  noData.resize(20 + 16 + 2);  // the format chunk and two bytes of the next chunk's header
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"garbage.wav", std::vector<uint8_t>(64, 0x5a), "no RIFF WAVE form"},
      {"nofmt.wav", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, "no format chunk"},
      {"nodata.wav", noData, "no data chunk"},
      {"truncated.wav", truncated, "data chunk runs past the end of the file"},
  };
  std::string expectedLog;
  for (const Case& c : cases) {
    WriteFile(Path(c.name), c.bytes);
    // Each refusal writes one stderr line, in case order, naming the path and the same reason as
    // the trace.
    expectedLog += "lume: cannot play the sound file " + Path(c.name) + ": " + c.reason + "\n";
  }
  ::testing::internal::CaptureStderr();
  for (const Case& c : cases) EXPECT_EQ(device.LoadWaveFile(2, Path(c.name)), 0) << c.name;
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), expectedLog);
  // Slot 2 never held data, because every load here was refused.
  EXPECT_EQ(device.GetSlotVolume(2), -1);

  std::vector<std::string> boxes = TraceLines("messagebox");
  std::vector<std::string> refusals = TraceLines("sound");
  ASSERT_EQ(boxes.size(), cases.size());
  ASSERT_EQ(refusals.size(), cases.size());
  // Each case must produce exactly one FILE LOAD ERROR box and one "sound" trace entry, both
  // carrying the same file and reason.
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_NE(boxes[i].find("\"text\":\"" + Path(cases[i].name) + "\",\"caption\":\"FILE LOAD ERROR\""),
              std::string::npos) << boxes[i];
    EXPECT_NE(refusals[i].find("\"file\":\"" + Path(cases[i].name) + "\",\"error\":\"" + cases[i].reason + "\""),
              std::string::npos) << refusals[i];
  }
}

}  // namespace
}  // namespace lume::sound

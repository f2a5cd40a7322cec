// The gift box as the program shows and plays it: the built `lume` run headless on the sample
// game, the box opened from the title menu, Ren's tab and his fourth voice chosen with the voices
// configured silent, the voice saved through the save-as dialog, then the box left. The `--shot`
// picture is compared with the golden, what was mixed with the voice file, and the saved file
// with its source.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "screens/gift_box.h"
#include "sound/riff_wave.h"
#include "tests/unit/support/golden_image.h"
#include "tests/unit/support/headless_run.h"

namespace lume::screens::test {
namespace {

using lume::testing::HeadlessGame;

// The portraits, the labels and the voice rows are keyed over the dusk background; the labels
// are drawn by the platform's font renderer: a little room for its antialiasing.
constexpr lume::testing::GoldenTolerance TextTolerance{32, 8};

// The title menu runs from tick 43; its gift box button (4) opens the box at tick 49. Ren's tab
// is clicked at tick 56, his fourth voice at tick 60 (heard from tick 61); the pointer then rests
// on the sixth voice. Save is clicked at tick 80, back at tick 90.
constexpr int VoiceTick = 60;
constexpr int ShotTick = 70;
constexpr int LeaveTick = 90;

int16_t Peak(std::span<const int16_t> samples) {
  int16_t peak = 0;
  for (int16_t s : samples) peak = std::max<int16_t>(peak, static_cast<int16_t>(s < 0 ? -(s + 1) : s));
  return peak;
}

// One run serves every check: ctest runs every test in a process of its own, side by side.
TEST(GiftBoxFramesTest, TheSampleBoxPlaysRensVoiceAtFullVolumeAndSavesItByteForByte) {
  HeadlessGame game;
  ASSERT_TRUE(game.Build("gift-box-frames"));
  const std::filesystem::path saved = game.Folder() / "saved";
  std::filesystem::create_directories(saved);
  game.RecordAudio();
  ASSERT_TRUE(game.Run(100,
                       {"1 move 600 100", "1 savefile " + saved.string(), "48 click 160 485", "55 click 240 20",
                        "59 click 400 292", "63 move 400 340", "79 click 620 450", "89 click 400 560"},
                       {ShotTick}));
  const std::string trace = game.Trace();
  for (const char* line : {R"({"tick":49,"kind":"gamemode","from":6,"to":17})",
                           R"({"tick":50,"kind":"gamemode","from":17,"to":18})",
                           R"("channel","op":"load","channel":1,"file":"gift\\ren\\ren_04.wav")",
                           R"({"tick":90,"kind":"gamemode","from":18,"to":3})"}) {
    EXPECT_NE(trace.find(line), std::string::npos) << "no " << line << " in\n" << trace;
  }
  EXPECT_EQ(trace.find(R"("kind":"messagebox")"), std::string::npos) << "a picture or file is missing:\n" << trace;
  EXPECT_TRUE(
      lume::testing::MatchesGolden(game.Shot(ShotTick, lume::testing::WholePicture), "gift_box", TextTolerance));

  const std::optional<std::vector<uint8_t>> source =
      platform::ReadWholeFile((game.Folder() / "gift" / "ren" / "ren_04.wav").string());
  ASSERT_TRUE(source);
  EXPECT_EQ(platform::ReadWholeFile((saved / "ren_04.wav").string()), source) << "the copy is the voice's file";

  // The voice is heard as loud as the file holds it, though the voices are configured silent.
  const sound::WaveReadResult wave = sound::ReadWave(*source);
  ASSERT_EQ(wave.error, sound::WaveReadError::None);
  std::vector<int16_t> voice(wave.data.size() / 2);
  for (size_t i = 0; i < voice.size(); ++i) voice[i] = static_cast<int16_t>(wave.data[2 * i] | wave.data[2 * i + 1] << 8);
  ASSERT_GT(Peak(voice), 4000) << "the voice should be loud enough to tell";
  std::optional<std::vector<int16_t>> audio = game.Audio();
  ASSERT_TRUE(audio) << "no recording of 16-bit stereo 44100 Hz samples";
  std::vector<int16_t> heard;
  for (int tick = VoiceTick + 1; tick < LeaveTick; ++tick) {
    const std::span<const int16_t> samples = lume::testing::SamplesOfTick(*audio, tick);
    heard.insert(heard.end(), samples.begin(), samples.end());
  }
  EXPECT_NEAR(Peak(heard), Peak(voice), Peak(voice) / 20);
  const std::span<const int16_t> after = lume::testing::SamplesOfTick(*audio, LeaveTick + 2);
  EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](int16_t s) { return s == 0; }));
}

}  // namespace
}  // namespace lume::screens::test

// The music room as the program shows and plays it: the built `lume` run headless on the sample
// game, the room opened from the title menu, a track chosen and played with the music configured
// low, then left. The `--shot` picture is compared with the golden, and what was mixed with the
// decoded track file.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/unit/support/golden_image.h"
#include "tests/unit/sound/sound_test_support.h"
#include "tests/unit/support/headless_run.h"

namespace lume::screens::test {
namespace {

using lume::testing::HeadlessGame;

// The list, the description and the button's label are drawn by the platform's font renderer:
// a little room for its antialiasing.
constexpr lume::testing::GoldenTolerance TextTolerance{32, 8};

// The title menu runs from tick 43; its music room button (3) opens the room at tick 49. Row 3
// (bgm03) is chosen at tick 57 and played at tick 61, the pointer then rests on row 13; the
// leave button is clicked at tick 120.
constexpr int PlayTick = 61;
constexpr int LeaveTick = 121;
constexpr int ShotTick = 100;

// One run serves both checks: ctest runs every test in a process of its own, side by side.
TEST(MusicRoomFramesTest, TheSampleRoomShowsThePlayingTrackAndPlaysItAtFullVolumeThoughTheMusicIsSetLow) {
  HeadlessGame game;
  ASSERT_TRUE(game.Build("music-room-frames"));
  // The music at level 1 (7600, 24 dB down).
  save::ConfigTable config{};
  config[4] = 1;
  ASSERT_TRUE(game.WriteConfig(config));
  game.RecordAudio();
  ASSERT_TRUE(game.Run(130,
                       {"1 move 600 100", "48 click 160 429", "56 click 100 132", "60 click 146 569",
                        "63 move 500 132", "120 click 742 578"},
                       {ShotTick}));
  const std::string trace = game.Trace();
  for (const char* line : {R"({"tick":49,"kind":"gamemode","from":6,"to":19})",
                           R"({"tick":50,"kind":"gamemode","from":19,"to":20})",
                           R"({"tick":61,"kind":"channel","op":"play","channel":0,"file":"bgm\\bgm03.voi","mode":0})",
                           R"({"tick":121,"kind":"gamemode","from":20,"to":3})"}) {
    EXPECT_NE(trace.find(line), std::string::npos) << "no " << line << " in\n" << trace;
  }
  EXPECT_EQ(trace.find(R"("kind":"messagebox")"), std::string::npos) << "a picture or file is missing:\n" << trace;
  EXPECT_TRUE(lume::testing::MatchesGolden(game.Shot(ShotTick, lume::testing::WholePicture), "music_room",
                                           TextTolerance));

  std::optional<std::vector<int16_t>> audio = game.Audio();
  ASSERT_TRUE(audio) << "no recording of 16-bit stereo 44100 Hz samples";
  const std::vector<int16_t> track = sound::testing::DecodedVoi((game.Folder() / "bgm" / "bgm03.voi").string());
  ASSERT_FALSE(track.empty());
  ASSERT_GT(*std::max_element(track.begin(), track.end()), 8000) << "the track should be loud enough to tell";
  // Started in the step of PlayTick, the track is heard from the next tick, sample for sample as
  // the file decodes, until the room is left; then the title is silent again.
  std::vector<int16_t> heard;
  for (int tick = PlayTick + 1; tick < LeaveTick; ++tick) {
    const std::span<const int16_t> samples = lume::testing::SamplesOfTick(*audio, tick);
    heard.insert(heard.end(), samples.begin(), samples.end());
  }
  ASSERT_LE(heard.size(), track.size());
  EXPECT_TRUE(std::equal(heard.begin(), heard.end(), track.begin()));
  const std::span<const int16_t> after = lume::testing::SamplesOfTick(*audio, LeaveTick + 2);
  EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](int16_t s) { return s == 0; }));
}

}  // namespace
}  // namespace lume::screens::test

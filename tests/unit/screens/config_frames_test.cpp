// The configuration screen as the program shows it: the built `lume` run headless on a copy of
// the sample game (its configuration pictures and its default settings) whose title and game
// scripts are the test's own, the screen opened from the control bar of a waiting page. The
// `--shot` pictures are compared with the golden and with each other.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/unit/support/golden_image.h"
#include "tests/unit/support/headless_run.h"

namespace lume::screens::test {
namespace {

using lume::testing::Area;
using lume::testing::MatchesGolden;
using lume::testing::WholePicture;

// The sample's labels are drawn by the platform's font renderer: a little room for its
// antialiasing.
constexpr lume::testing::GoldenTolerance TextTolerance{32, 8};

// The rows the test changes: the effects slider and the text speeds.
constexpr Area EffectsRow{254, 195, 441, 25};
constexpr Area SpeedRow{332, 394, 312, 24};

// The title menu is set up at tick 4; the game is one short page over and over.
constexpr const char* TitleScript = "  End\n";
constexpr const char* GameScript = R"(
label start "config frames"
  Message 1, "", "設定の前のページ。"
  MessageEnd
  Goto start
)";

// True when the two pictures are alike outside the given areas.
bool AlikeOutside(const gfx::Canvas& a, const gfx::Canvas& b, const std::vector<Area>& areas) {
  if (a.Width() != b.Width() || a.Height() != b.Height() || !a.HoldsPicture() || !b.HoldsPicture()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      bool inside = false;
      for (const Area& area : areas) {
        inside = inside || (x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h);
      }
      if (!inside && std::memcmp(a.Row(y) + x * 3, b.Row(y) + x * 3, 3) != 0) return false;
    }
  }
  return true;
}

TEST(ConfigFramesTest, TheScreenShowsTheSettingsWithAChosenSpeedAndAMovedSlider) {
  lume::testing::HeadlessGame game;
  ASSERT_TRUE(game.Build("config-frames"));
  ASSERT_TRUE(game.WritePackage("title/title", TitleScript));
  ASSERT_TRUE(game.WritePackage("game/game", GameScript));
  // New game; the bar's config button on the waiting page; the text speed "速い"; the effects
  // slider pressed at level 1 and dragged to (520 - 254) * 9 / 401 = 5; the pointer away from
  // every button.
  ASSERT_TRUE(game.Run(60,
                       {"1 move 600 100", "6 click 160 261", "30 click 660 479", "36 click 541 406",
                        "40 move 300 207", "40 down left", "42 move 520 207", "44 up left", "46 move 100 560"},
                       {34, 48}));
  EXPECT_NE(game.Trace().find(R"("kind":"gamemode","from":15,"to":16})"), std::string::npos) << game.Trace();
  EXPECT_TRUE(MatchesGolden(game.Shot(48, WholePicture), "config_screen", TextTolerance));
  EXPECT_TRUE(AlikeOutside(game.Shot(34, WholePicture), game.Shot(48, WholePicture), {EffectsRow, SpeedRow}))
      << "the speed and the slider should change their own rows and nothing else";
  EXPECT_FALSE(lume::testing::SamePixels(game.Shot(34, EffectsRow), game.Shot(48, EffectsRow)));
  EXPECT_FALSE(lume::testing::SamePixels(game.Shot(34, SpeedRow), game.Shot(48, SpeedRow)));
  EXPECT_NE(game.State().find("\"GameMode\":16,"), std::string::npos) << game.State();
}

}  // namespace
}  // namespace lume::screens::test

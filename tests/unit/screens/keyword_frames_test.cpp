// The keyword list as the program shows it: the built `lume` run headless on a copy of the
// sample game (its keyword list background, sheet and keyword file) whose title and game scripts
// are the test's own, opened from the control bar of a waiting page. The `--shot` picture is
// compared with the golden.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/support/golden_image.h"
#include "tests/unit/support/headless_run.h"

namespace lume::screens::test {
namespace {

using lume::testing::MatchesGolden;
using lume::testing::WholePicture;

// The titles and the description are drawn by the platform's font renderer: a little room for
// its antialiasing.
constexpr lume::testing::GoldenTolerance TextTolerance{32, 8};

// Day 1 (the control bar's keyword button is open) and one page over and over.
constexpr const char* GameScript = R"(
switch 0 day = 1

label start "keywords"
again:
  Message 1, "", "一ページ目。"
  MessageEnd
  Goto again
)";

TEST(KeywordFramesTest, TheSampleKeywordListShowsTheChosenKeywordsWrappedDescription) {
  lume::testing::HeadlessGame game;
  ASSERT_TRUE(game.BuildWithStory("keyword-frames", GameScript));
  // New game at tick 6; the page waits; the keyword button (708, 463) at tick 22; the third
  // keyword (the sample's long description) at tick 28, the pointer away at tick 31; leave at
  // tick 35, the pointer away again at tick 38.
  ASSERT_TRUE(game.Run(42,
                       {"1 move 600 100", "6 click 160 261", "22 click 724 479", "24 move 600 100",
                        "28 click 228 219", "31 move 760 300", "35 click 400 560", "38 move 600 100"},
                       {21, 33, 40}));
  EXPECT_NE(game.Trace().find(R"("kind":"gamemode","from":10,"to":11})"), std::string::npos) << game.Trace();
  EXPECT_TRUE(MatchesGolden(game.Shot(33, WholePicture), "keyword_list", TextTolerance));
  EXPECT_TRUE(lume::testing::SamePixels(game.Shot(40, WholePicture), game.Shot(21, WholePicture)))
      << "leaving the list should give the page back as it was";
  EXPECT_NE(game.State().find("\"GameMode\":0,"), std::string::npos) << game.State();
}

}  // namespace
}  // namespace lume::screens::test

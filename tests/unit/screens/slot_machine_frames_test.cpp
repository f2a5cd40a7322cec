// The slot machine as the program shows it: the built `lume` run headless with a fixed seed on a
// copy of the sample game (its machine, reels and lighthouse) whose game script is the test's
// own: a page under the lighthouse, then the machine. The first reel is stopped, the pointer
// rests on the second reel's button while the other two spin (the golden frame), then the
// stop-all button ends the game. The `--shot` pictures are compared with the golden and with
// each other, and the result is read from the state.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/support/golden_image.h"
#include "tests/unit/support/headless_run.h"

namespace lume::screens::test {
namespace {

using lume::testing::MatchesGolden;
using lume::testing::WholePicture;

// The machine's caption and the stop-all button's label are drawn by the platform's font
// renderer: a little room for its antialiasing.
constexpr lume::testing::GoldenTolerance TextTolerance{32, 8};

constexpr const char* GameScript = R"(
switch 25 slot

label start "the fair"
  LoadLayer 4, "bg\\lighthouse.TIM"
  LayerBlit 4, 0, 0, 0, 0, 0, 0
  ShowScene
  Message 1, "", "灯台の下に、夜店がひとつ。"
  MessageEnd
  HideWindow
  SlotMachine $slot
  Message 2, "", "おしまい。"
  MessageEnd
  End
)";

TEST(SlotMachineFramesTest, TheSampleMachineSpinsOverTheSceneAndGivesItBackWithTheResult) {
  lume::testing::HeadlessGame game;
  ASSERT_TRUE(game.BuildWithStory("slot-machine-frames", GameScript));
  // New game at tick 6; the page is turned at tick 14 and the machine starts at 17; reel 0 stops
  // at tick 21 and the pointer moves onto reel 1's button; stop-all at tick 41 ends the game in
  // that step.
  ASSERT_TRUE(game.Run(50,
                       {"1 move 600 100", "6 click 160 261", "14 click 400 300", "20 click 220 413",
                        "22 move 400 413", "40 click 705 562"},
                       {17, 30, 31, 41}));
  const std::string trace = game.Trace();
  for (const char* line : {R"({"tick":17,"kind":"gamemode","from":0,"to":1})",
                           R"({"tick":18,"kind":"gamemode","from":1,"to":2})",
                           R"({"tick":41,"kind":"gamemode","from":2,"to":0})"}) {
    EXPECT_NE(trace.find(line), std::string::npos) << line << "\n" << trace;
  }
  EXPECT_TRUE(MatchesGolden(game.Shot(30, WholePicture), "slot_machine", TextTolerance));
  EXPECT_FALSE(lume::testing::SamePixels(game.Shot(31, WholePicture), game.Shot(30, WholePicture)))
      << "the reels still spin";
  EXPECT_TRUE(lume::testing::SamePixels(game.Shot(41, WholePicture), game.Shot(17, WholePicture)))
      << "leaving the machine should give the scene back as it was";
  // Three moons, the stop-all button's result, in the script's switch.
  const std::string state = game.State();
  EXPECT_NE(state.find("\"GameMode\":0,"), std::string::npos) << state;
  std::string switches = "\"switches\":[";
  for (int s = 0; s < 25; ++s) switches += "0,";
  EXPECT_NE(state.find(switches + "1,"), std::string::npos) << state;
}

}  // namespace
}  // namespace lume::screens::test

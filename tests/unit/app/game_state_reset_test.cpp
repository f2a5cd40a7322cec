// One reset returns every folder's state to start-up, so one test process can run many cases.
#include <gtest/gtest.h>

#include "app/app.h"
#include "gfx/gfx.h"
#include "save/save.h"
#include "script/colour_settings.h"
#include "script/history.h"
#include "script/scene.h"
#include "script/script.h"
#include "sound/sound.h"

namespace lume::app {
namespace {

// Each line before the reset moves one piece of state, from every folder the includes bring in,
// away from its start-up value; the checks after it then fail for any piece the reset leaves
// behind.
TEST(GameStateReset, EveryFolderStartsAfresh) {
  core::Shell.GameMode = core::mode::ExtraScript;
  core::Ticks.WaitCountdown = 5;
  core::Input.LeftHeld = 1;
  core::SetGameRandomSeed(99);
  gfx::MainCanvas().Create(8, 8);
  gfx::TransitionState.progress = 7;
  sound::Sound.ChannelVolume[2] = 123;
  save::System.GlobalFlags[3] = 1;
  script::Package.Code[10] = 0x7E;
  script::Interpreter.WaitState = script::wait::Sprites;
  script::MessageWindow.PageState = script::PageComplete;
  script::Menu.ItemCount = 3;
  script::History.Table.Count = 4;
  // The checks only ask that the shadow colour reads 0 after the reset, whatever SetDefaults put
  // there.
  script::ColourSettings.SetDefaults();
  script::Scene.FadeBadge = 1;
  // A do-nothing watcher is enough to make SwitchWatch non-null, and the reset has to empty it
  // again.
  script::SwitchWatch = [](int32_t) {};
  FrameLoop.TracedGameMode = core::mode::Game;

  ResetGameState();
  EXPECT_EQ(core::Shell.GameMode, core::mode::TitleLoad);
  EXPECT_EQ(core::Ticks.WaitCountdown.load(), 0);
  EXPECT_EQ(core::Input.LeftHeld, 0);
  EXPECT_EQ(core::GameRandomSeed(), 0u);
  EXPECT_FALSE(gfx::MainCanvas().HoldsPicture());
  EXPECT_EQ(gfx::TransitionState.progress, 0);
  EXPECT_EQ(sound::Sound.ChannelVolume[2], 0);
  EXPECT_EQ(save::System.GlobalFlags[3], 0);
  EXPECT_EQ(script::Package.Code[10], 0);
  EXPECT_EQ(script::Interpreter.WaitState, script::wait::None);
  EXPECT_EQ(script::MessageWindow.PageState, script::PageToRead);
  EXPECT_EQ(script::Menu.ItemCount, 0);
  EXPECT_EQ(script::History.Table.Count, 0);
  EXPECT_EQ(script::ColourSettings.ShadowColour(), 0u);
  EXPECT_EQ(script::Scene.FadeBadge, 0);
  EXPECT_EQ(script::SwitchWatch, nullptr);
  // The traced mode must follow the shell back to TitleLoad rather than keep the Game value set
  // above.
  EXPECT_EQ(FrameLoop.TracedGameMode, core::mode::TitleLoad);
}

}  // namespace
}  // namespace lume::app

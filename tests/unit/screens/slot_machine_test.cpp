// The slot machine: where a stopped reel rests, the result the symbols make, the stop buttons
// acting on the press, the result written into the script's switch with the switch watch told,
// the strip moving upwards in the reel windows, the pacing, the reels started from `GameRandom`,
// and the way in from the script's "c" and back out: the picture, the scene, the parts sheet,
// the mode and the sounds the game had.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "gfx/tim_format.h"
#include "platform/virtual_audio.h"
#include "screens/screens.h"
#include "screens/slot_machine.h"
#include "sound/sound.h"
#include "tests/unit/script/scene_fixture.h"
#include "tests/unit/sound/sound_test_support.h"

namespace lume::script::test {
namespace {

using screens::SlotMachine;

// The test's pictures. The symbols: symbol s has blue 40 s + 1 and its row number as green, so a
// pixel of a reel window tells which symbol's which row it shows. The sheet: green key but for a
// mark on the machine, the reel frame's top four rows, and one colour per button picture.
constexpr Bgr MachineMark{90, 80, 70};
constexpr Bgr FrameColour{200, 10, 10};
constexpr Bgr StopColours[3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
constexpr int ReelLeft[3] = {145, 325, 505};
constexpr int ReelTop = 194;

Bgr SymbolRow(int symbol, int row) { return {static_cast<uint8_t>(40 * symbol + 1), static_cast<uint8_t>(row), 7}; }

gfx::Canvas Canvas(int w, int h, Bgr colour) {
  gfx::Canvas canvas;
  canvas.Create(w, h);
  Paint(canvas, colour);
  return canvas;
}

void FillArea(gfx::Canvas& canvas, Bgr c, int x, int y, int w, int h) {
  gfx::Fill(canvas, c[0], c[1], c[2], x, y, w, h);
}

std::vector<int32_t> Notified;

class SlotMachineTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    std::filesystem::create_directories(folder_ / "sys");
    gfx::Canvas symbols = Canvas(600, 200, {0, 0, 0});
    for (int s = 0; s < 4; ++s) {
      for (int row = 0; row < 200; ++row) FillArea(symbols, SymbolRow(s, row), 150 * s, row, 150, 1);
    }
    WriteGameFile("sys/slot_me.TIM", gfx::WriteTim(symbols, 1));
    gfx::Canvas parts = Canvas(950, 600, {0, 255, 0});
    FillArea(parts, MachineMark, 10, 10, 20, 20);
    FillArea(parts, FrameColour, 800, 0, 150, 4);
    for (int s = 0; s < 3; ++s) FillArea(parts, StopColours[s], 800 + 32 * s, 200, 32, 32);
    for (int s = 0; s < 4; ++s) FillArea(parts, {static_cast<uint8_t>(20 + s), 0, 100}, 800, 232 + 50 * s, 150, 50);
    WriteGameFile("sys/slot_parts.TIM", gfx::WriteTim(parts, 2));
    WriteGameFile("sys/ad_flame.TIM", gfx::WriteTim(Canvas(64, 48, {5, 5, 5}), 3));
    Notified.clear();
    SwitchWatch = [](int32_t index) { Notified.push_back(index); };
  }

  // The script's "c" with the result switch, run in the game, then the machine's set-up.
  void Enter(int32_t resultSwitch) {
    Code code;
    code.Op(0x63).Int(resultSwitch);
    Load(code);
    core::Shell.GameMode = core::mode::Game;
    RunScriptFrame();
    ASSERT_EQ(core::Shell.GameMode, core::mode::SlotMachineSetUp);
    screens::SetupSlotMachine();
  }

  // One step of the machine. A frozen step comes before the next drawing (the pacing shows it),
  // so no reel moves in it.
  void Step(bool frozen = true) {
    core::Ticks.MessageCountdown = frozen ? 1 : 0;
    screens::StepSlotMachine();
    core::Input.LeftPressed = 0;
  }

  // The left button goes down on button b (its release follows steps later, if at all).
  void Press(int32_t b) {
    const screens::ButtonGeometry* g = screens::GeometryOf(screens::geometry::SlotMachine + b);
    core::Input.CursorX = g->screen.x + 5;
    core::Input.CursorY = g->screen.y + 5;
    core::Input.LeftPressed = 1;
    core::Input.LeftHeld = 1;
  }

  void HoldReelsAt(int32_t p0, int32_t p1, int32_t p2) { SlotMachine.ReelPosition = {p0, p1, p2}; }
};

TEST(SlotReels, AStoppedReelRestsOnAWholeCellButNeverTheLast) {
  struct Case {
    int32_t position;
    int32_t rests;
  };
  const Case cases[] = {{36, 40}, {32, 30}, {33, 40}, {40, 40}, {0, 0},  {62, 60},
                        {63, 0},  {66, 0},  {70, 0},  {75, 0},  {79, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    SlotMachine.ReelPosition[0] = c.position;
    SlotMachine.ReelSpinning[0] = 1;
    screens::StopReel(0);
    EXPECT_EQ(SlotMachine.ReelPosition[0], c.rests);
    EXPECT_EQ(SlotMachine.ReelSpinning[0], 0);
  }
}

TEST(SlotReels, TheSymbolsMakeTheResult) {
  struct Case {
    int32_t s0, s1, s2, result;
  };
  const Case cases[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {0, 1, 2, 2}, {1, 1, 0, 4}, {3, 3, 3, 3},
                        {1, 1, 2, 2}, {0, 0, 3, 3}, {1, 0, 1, 4}, {0, 0, 1, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(screens::SlotResultOf(c.s0, c.s1, c.s2), c.result) << c.s0 << ", " << c.s1 << ", " << c.s2;
  }
}

TEST_F(SlotMachineTest, TheReelsStartSpinningFromGameRandom) {
  core::SetGameRandomSeed(77);
  Enter(100);
  core::RandomGenerator same(77);
  for (size_t r = 0; r < 3; ++r) {
    EXPECT_EQ(SlotMachine.ReelPosition[r], static_cast<int32_t>(same.Next() % 80));
    EXPECT_EQ(SlotMachine.ReelSpinning[r], 1);
  }
  EXPECT_EQ(core::Shell.GameMode, core::mode::SlotMachine);
  EXPECT_EQ(Interpreter.AnimationEnabled, 0);
}

TEST_F(SlotMachineTest, EachStopActsOnThePressAndTheLastWritesTheResultThenTheGameComesBack) {
  Enter(100);
  HoldReelsAt(36, 12, 42);  // cells 4, 1 and 4 once stopped: symbols 0, 1, 2
  Press(0);
  Step();
  EXPECT_EQ(SlotMachine.ReelSpinning[0], 0) << "the press alone stops the reel";
  EXPECT_EQ(SlotMachine.ReelPosition[0], 40);
  EXPECT_EQ(screens::ButtonTable.Records[0].restState, screens::Disabled);
  EXPECT_EQ(screens::ButtonTable.Records[3].restState, screens::Normal);
  Press(1);
  Step();
  EXPECT_TRUE(Notified.empty());
  Press(2);
  Step();
  EXPECT_EQ(Interpreter.Switches[100], 2);
  EXPECT_EQ(Notified, std::vector<int32_t>{100});
  EXPECT_EQ(screens::ButtonTable.Records[3].restState, screens::Disabled);
  EXPECT_EQ(core::Shell.GameMode, core::mode::SlotMachine) << "the stopped reels are shown for a step";
  Step();
  EXPECT_EQ(core::Shell.GameMode, core::mode::Game);
  EXPECT_EQ(Interpreter.Switches[100], 2);
}

TEST_F(SlotMachineTest, StopAllPutsThreeOnesUpWhateverStoppedBefore) {
  Enter(7);
  HoldReelsAt(40, 52, 22);
  Press(0);
  Step();
  Press(screens::StopAllReels);
  Step();
  EXPECT_EQ(SlotMachine.ReelPosition, (std::array<int32_t, 3>{30, 10, 10}));
  Step();
  EXPECT_EQ(Interpreter.Switches[7], 1);
  EXPECT_EQ(core::Shell.GameMode, core::mode::Game);
}

TEST_F(SlotMachineTest, AResultSwitchOutsideTheTableReceivesNothing) {
  Enter(512);
  Press(screens::StopAllReels);
  Step();
  Step();
  EXPECT_EQ(core::Shell.GameMode, core::mode::Game);
  EXPECT_TRUE(Notified.empty());
}

TEST_F(SlotMachineTest, WithoutItsPicturesTheMachineSaysSoAndStillPlaysToItsResult) {
  std::filesystem::remove(folder_ / "sys/slot_me.TIM");
  std::filesystem::remove(folder_ / "sys/slot_parts.TIM");
  Enter(100);
  for (int tick = 0; tick < 4; ++tick) Step(tick % 2 == 0);
  Press(screens::StopAllReels);
  Step();
  Step();
  EXPECT_EQ(Interpreter.Switches[100], 1);
  EXPECT_EQ(core::Shell.GameMode, core::mode::Game);
  const std::string trace = Trace();
  for (const std::string name : {"slot_me.TIM", "slot_parts.TIM"}) {
    EXPECT_NE(trace.find(name + R"(","caption":"FILE LOAD ERROR")"), std::string::npos) << name << ": " << trace;
  }
}

TEST_F(SlotMachineTest, TheMachineMovesEveryOtherTickTwoPositionsAtATime) {
  Enter(100);
  HoldReelsAt(10, 20, 78);
  Step(/*frozen=*/true);
  EXPECT_EQ(core::Shell.SkipPresent, 1);
  EXPECT_EQ(SlotMachine.ReelPosition, (std::array<int32_t, 3>{10, 20, 78}));
  Step(/*frozen=*/false);
  EXPECT_EQ(core::Shell.SkipPresent, 0);
  EXPECT_EQ(core::Ticks.MessageCountdown.load(), 2);
  EXPECT_EQ(SlotMachine.ReelPosition, (std::array<int32_t, 3>{12, 22, 0}));
}

TEST_F(SlotMachineTest, TheStripMovesUpwardsUnderTheFrame) {
  Enter(100);
  // Reel 2 at 33: its cell 3 (symbol 0) moved up 60 rows, cell 4 (symbol 2) coming in under it;
  // reel 1 at 75: cell 7 (symbol 1) going, cell 0 (symbol 0) after it; reel 0 on cell 3.
  SlotMachine.ReelSpinning = {0, 0, 0};
  HoldReelsAt(30, 75, 33);
  screens::DrawReels();
  const gfx::Canvas& main = gfx::MainCanvas();
  EXPECT_EQ(PixelAt(main, ReelLeft[2] + 70, ReelTop + 4), SymbolRow(0, 64));
  EXPECT_EQ(PixelAt(main, ReelLeft[2] + 70, ReelTop + 139), SymbolRow(0, 199));
  EXPECT_EQ(PixelAt(main, ReelLeft[2] + 70, ReelTop + 140), SymbolRow(2, 0));
  EXPECT_EQ(PixelAt(main, ReelLeft[2] + 149, ReelTop + 199), SymbolRow(2, 59));
  EXPECT_EQ(PixelAt(main, ReelLeft[1], ReelTop + 99), SymbolRow(1, 199));
  EXPECT_EQ(PixelAt(main, ReelLeft[1], ReelTop + 100), SymbolRow(0, 0));
  EXPECT_EQ(PixelAt(main, ReelLeft[0] + 20, ReelTop + 150), SymbolRow(1, 150));
  for (int r = 0; r < 3; ++r) EXPECT_EQ(PixelAt(main, ReelLeft[r] + 75, ReelTop + 2), FrameColour) << r;
  const int besideX = ReelLeft[2] + 150, besideY = ReelTop + 10;
  EXPECT_EQ(PixelAt(main, besideX, besideY), PixelAt(gfx::ScreenCanvas(3), besideX, besideY))
      << "nothing beside the window";
}

// A game picture (the scene with a message window over it), its scene, and an effect looping.
class SlotMachineOverGameTest : public SlotMachineTest {
 protected:
  void SetUp() override {
    SlotMachineTest::SetUp();
    core::Shell.WindowActive = 1;
    ASSERT_EQ(sound::InitSoundDeviceOn(audio_), 1);
    save::System.ConfigValues[6] = 9;
    sound::BuildVolumeTable(save::System.ConfigValues);
    sound::testing::WriteFile((folder_ / "loop.wav").string(),
                              sound::testing::StereoWave(sound::testing::Sine(44100, 8000)));
    PaintPattern(gfx::ScreenCanvas(3), 1);
    gfx::CopyPicture(gfx::ScreenCanvas(3), gfx::MainCanvas());
    FillArea(gfx::MainCanvas(), {40, 20, 20}, 0, 440, 800, 160);
    picture_.Create(800, 600);
    scene_.Create(800, 600);
    gfx::CopyPicture(gfx::MainCanvas(), picture_);
    gfx::CopyPicture(gfx::ScreenCanvas(3), scene_);
    sound::PlayChannel(3, "loop.wav", sound::PlayLooping);
    audio_.RunTick();
  }
  void TearDown() override {
    sound::ShutdownSoundDevice();
    SlotMachineTest::TearDown();
  }
  platform::VirtualAudioDevice audio_;
  gfx::Canvas picture_;
  gfx::Canvas scene_;
};

TEST_F(SlotMachineOverGameTest, ThePictureSceneSheetModeAndSoundsThatTheGameHadComeBack) {
  core::Shell.OverlayMode = core::mode::TitleLoad;
  Enter(100);
  EXPECT_EQ(core::Shell.OverlayMode, core::mode::Game);
  EXPECT_FALSE(sound::ChannelPlaying(3));
  // The machine is keyed over the picture, and is what the stop buttons restore around them.
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 15, 15), MachineMark);
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 400, 500), PixelAt(picture_, 400, 500));
  EXPECT_EQ(PixelAt(gfx::ScreenCanvas(3), 15, 15), MachineMark);
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 210, 400), StopColours[0]);
  EXPECT_EQ(&screens::ButtonSheet(), &gfx::LayerCanvas(11));
  for (int tick = 0; tick < 5; ++tick) Step(tick % 2 == 0);
  Press(screens::StopAllReels);
  Step();
  Step();
  EXPECT_EQ(core::Shell.GameMode, core::mode::Game);
  EXPECT_EQ(core::Shell.SkipPresent, 0);
  EXPECT_TRUE(SamePicture(gfx::MainCanvas(), picture_)) << "nothing of the machine is left on the picture";
  EXPECT_TRUE(SamePicture(gfx::ScreenCanvas(3), scene_));
  EXPECT_EQ(&screens::ButtonSheet(), &gfx::PartsCanvas());
  EXPECT_EQ(gfx::PartsCanvas().Width(), 64);
  EXPECT_EQ(Interpreter.AnimationEnabled, 0);
  audio_.RunTick();
  EXPECT_TRUE(sound::ChannelPlaying(3));
  EXPECT_FALSE(sound::ChannelPlaying(4)) << "only what was playing resumes";
}

TEST_F(SlotMachineOverGameTest, AMachineStartedInAReplayGoesBackToTheReplay) {
  core::Shell.GameMode = core::mode::ExtraScript;
  Code code;
  code.Op(0x63).Int(100);
  Load(code);
  RunScriptFrame();
  screens::SetupSlotMachine();
  Press(screens::StopAllReels);
  Step();
  Step();
  EXPECT_EQ(core::Shell.GameMode, core::mode::ExtraScript);
}

}  // namespace
}  // namespace lume::script::test

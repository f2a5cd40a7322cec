// The cell slots: the numbering of a grid, showing a cell on hidden and shown sprites, loop and
// lip-sync slots under the driver, stopping, the driver's conditions, the escapes, and the
// guards against slot, cell and frame numbers outside the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "app/app.h"
#include "platform/virtual_audio.h"
#include "script/cells.h"
#include "script/history.h"
#include "script/message.h"
#include "sound/sound.h"
#include "tests/unit/script/scene_fixture.h"
#include "tests/unit/sound/sound_test_support.h"

namespace lume::script::test {
namespace {

constexpr int32_t Layer = 2, Slot = Layer * 4;
// Layer 2's picture: the figure's face at (0, 0) 10 x 10 in grey, and a grid of six cells of
// 10 x 10 from (40, 0), three columns of two rows, each in its own colour.
constexpr Bgr Face = {50, 50, 50};
Bgr CellColour(int cell) { return {static_cast<uint8_t>(100 + cell), 0, 0}; }

class CellsTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    gfx::Canvas& picture = gfx::LayerCanvas(Layer);
    picture.Create(100, 60);
    gfx::Fill(picture, Face[0], Face[1], Face[2], 0, 0, 10, 10);
    for (int column = 0; column < 3; ++column) {
      for (int row = 0; row < 2; ++row) {
        const Bgr c = CellColour(column * 2 + row);
        gfx::Fill(picture, c[0], c[1], c[2], 40 + 10 * column, 10 * row, 10, 10);
      }
    }
    SpriteRecord& sprite = Scene.Sprites[Layer];
    sprite.KeyRed = -1;
    sprite.Character = 1;
    Scene.Placements[Layer].X = 200;
    Scene.Placements[Layer].Y = 100;
    DefineCells(Layer, 0, 0, 0, 40, 0, 10, 10, 3, 2);
    core::Shell.GameMode = core::mode::Game;
    core::Shell.WindowFocused = 1;
    core::Ticks.TimerId = 1;
  }
  // One tick, then the driver, as the interpreter's frame starts with it.
  void Tick() {
    app::FrameTick(1);
    AnimationDriverStep();
  }
  static int32_t Current() { return CellSlots.CurrentCells[Slot]; }
};

TEST_F(CellsTest, AGridIsNumberedColumnByColumnAndTakesTheSpritesKey) {
  const auto& cells = CellSlots.Cells[Slot];
  const int expected[][2] = {{40, 0}, {40, 10}, {50, 0}, {50, 10}, {60, 0}, {60, 10}};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(cells[k].Valid, 1);
    EXPECT_EQ(cells[k].SourceX, expected[k][0]) << k;
    EXPECT_EQ(cells[k].SourceY, expected[k][1]) << k;
    EXPECT_EQ(cells[k].KeyRed, -1);
  }
  EXPECT_EQ(cells[6].Valid, 0);
  // A grid of more than 32 cells keeps the first 32; no number past the table is written.
  DefineCells(Layer, 3, 0, 0, 0, 0, 1, 1, 40, 40);
  EXPECT_EQ(CellSlots.Cells[Slot + 3][31].Valid, 1);
  EXPECT_EQ(CellSlots.Cells[Slot + 3][31].SourceX, 0) << "cell 31 is column 0, row 31";
}

// The script gives the grid's size: the largest ones are numbered like any other (and return,
// rather than stepping through every cell past the 32nd), and an empty one defines nothing.
TEST_F(CellsTest, AGridOfAnySizeKeepsItsFirst32Cells) {
  constexpr int32_t Most = INT32_MAX;
  const struct {
    int32_t columns, rows, valid, lastX, lastY;
  } grids[] = {{Most, Most, 32, 0, 31}, {Most, 1, 32, 31, 0}, {1, Most, 32, 0, 31},
               {Most, 5, 32, 6, 1},     {Most, 0, 0, 0, 0},  {-1, Most, 0, 0, 0}};
  for (const auto& grid : grids) {
    DefineCells(Layer, 2, 0, 0, 0, 0, 1, 1, grid.columns, grid.rows);
    const auto& cells = CellSlots.Cells[Slot + 2];
    const auto valid = std::count_if(cells.begin(), cells.end(), [](const CellRecord& c) { return c.Valid != 0; });
    EXPECT_EQ(valid, grid.valid) << grid.columns << " x " << grid.rows;
    if (grid.valid == 0) continue;
    EXPECT_EQ(cells[31].SourceX, grid.lastX) << grid.columns << " x " << grid.rows;
    EXPECT_EQ(cells[31].SourceY, grid.lastY) << grid.columns << " x " << grid.rows;
  }
}

TEST_F(CellsTest, ACellChangesTheLayerAloneWhileItsSpriteIsHiddenAndTheScreenTooWhenShown) {
  Paint(gfx::MainCanvas(), {1, 1, 1});
  Paint(scene::Composed(), {2, 2, 2});
  ShowCell(Slot, 4);
  EXPECT_EQ(PixelAt(gfx::LayerCanvas(Layer), 5, 5), CellColour(4));
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 205, 105), (Bgr{1, 1, 1}));
  EXPECT_EQ(PixelAt(scene::Composed(), 205, 105), (Bgr{2, 2, 2}));
  EXPECT_EQ(Current(), 4);
  Scene.Sprites[Layer].State = 3;
  ShowCell(Slot, 3);
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 205, 105), CellColour(3));
  EXPECT_EQ(PixelAt(scene::Composed(), 205, 105), CellColour(3));
}

TEST_F(CellsTest, ALoopSlotShowsEachFrameForItsTicks) {
  AppendFrame(Slot, 5, 3);
  AppendFrame(Slot, 1, 60);
  StartCellSlot(Slot, CellLoop, -1);
  std::vector<std::pair<int, int32_t>> shown;
  AnimationDriverStep();
  shown.emplace_back(0, Current());
  for (int tick = 1; tick <= 65; ++tick) {
    const int32_t before = Current();
    Tick();
    if (Current() != before) shown.emplace_back(tick, Current());
  }
  EXPECT_EQ(shown, (std::vector<std::pair<int, int32_t>>{{0, 5}, {3, 1}, {63, 5}}));
}

TEST_F(CellsTest, NothingAnimatesInSkipModeOutOfFocusOrOutsideTheGame) {
  AppendFrame(Slot, 5, 1);
  AppendFrame(Slot, 1, 1);
  StartCellSlot(Slot, CellLoop, -1);
  struct Case {
    const char* name;
    void (*set)();
  };
  const Case cases[] = {{"skip mode", [] { Interpreter.SkipMode = 1; }},
                        {"not focused", [] { core::Shell.WindowFocused = 0; }},
                        {"title script", [] { core::Shell.GameMode = core::mode::TitleScript; }},
                        {"animation off", [] { Interpreter.AnimationEnabled = 0; }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set();
    CellSlots.CurrentCells[Slot] = -7;
    for (int tick = 0; tick < 5; ++tick) Tick();
    EXPECT_EQ(Current(), -7);
    Interpreter.SkipMode = 0;
    core::Shell.WindowFocused = 1;
    core::Shell.GameMode = core::mode::Game;
    Interpreter.AnimationEnabled = 1;
  }
  // Sub-slot 1 rests while the configuration's second cells are off.
  DefineCells(Layer, 1, 0, 0, 40, 0, 10, 10, 3, 2);
  AppendFrame(Slot + 1, 2, 1);
  StartCellSlot(Slot + 1, CellLoop, -1);
  Tick();
  EXPECT_EQ(CellSlots.CurrentCells[Slot + 1], 0);
  save::System.ConfigValues[33] = 1;
  Tick();
  EXPECT_EQ(CellSlots.CurrentCells[Slot + 1], 2);
}

TEST_F(CellsTest, StoppingWithoutACellDeactivatesAndDrawsNothing) {
  AppendFrame(Slot, 5, 1);
  StartCellSlot(Slot, CellLipSync, 0);
  Scene.Sprites[Layer].State = 3;
  Paint(gfx::MainCanvas(), {1, 1, 1});
  StopCellSlot(Slot, -1);
  EXPECT_EQ(CellSlots.Slots[Slot].Active, 0);
  EXPECT_EQ(CellSlots.Slots[Slot].Mode, CellLoop);
  EXPECT_EQ(PixelAt(gfx::LayerCanvas(Layer), 5, 5), Face);
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 205, 105), (Bgr{1, 1, 1}));
  StartCellSlot(Slot, CellLoop, -1);
  StopCellSlot(Slot, 2);
  EXPECT_EQ(PixelAt(gfx::LayerCanvas(Layer), 5, 5), CellColour(2));
}

TEST_F(CellsTest, NumbersOutsideTheTablesDoNothing) {
  EXPECT_EQ(CellSlotOf(13, 0), -1);
  EXPECT_EQ(CellSlotOf(-1, 0), -1);
  EXPECT_EQ(CellSlotOf(0, 4), -1);
  EXPECT_EQ(CellSlotOf(12, 3), 51);
  for (int32_t slot : {-1, 52, INT32_MAX}) {
    ShowCell(slot, 0);
    AppendFrame(slot, 0, 1);
    StartCellSlot(slot, 0, 0);
    StopCellSlot(slot, 0);
    ClearCellSlot(slot);
  }
  for (int i = 0; i < 40; ++i) AppendFrame(Slot, 1, 1);
  EXPECT_EQ(CellSlots.Slots[Slot].Count, FramesPerSlot);
  ShowCell(Slot, 40);
  ShowCell(Slot, -5);
  EXPECT_EQ(PixelAt(gfx::LayerCanvas(Layer), 5, 5), Face);
  // A frame index from a damaged save starts the sequence again.
  StartCellSlot(Slot, CellLoop, -1);
  CellSlots.Slots[Slot].Current = 1000;
  AnimationDriverStep();
  EXPECT_EQ(Current(), 1);
}

TEST_F(CellsTest, TheTextsEscapesShowStopAndStartSlots) {
  AppendFrame(Slot, 5, 1);
  CellSlots.Slots[Slot].RestCell = 3;
  struct Case {
    const char* text;
    int32_t current, active, mode;
  };
  const Case cases[] = {{"%204", 4, 0, CellLoop}, {">201", 4, 1, CellLipSync}, {"<20-", 4, 0, CellLoop},
                        {">200", 4, 1, CellLoop},   {"<202", 2, 0, CellLoop}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MessageWindow.Lines[0].fill(0);
    std::memcpy(MessageWindow.Lines[0].data(), c.text, 4);
    MessageWindow.PageLineCount = 1;
    MessageWindow.Line = MessageWindow.Position = MessageWindow.EscapeBytes = 0;
    RevealCharacter();
    EXPECT_EQ(Current(), c.current);
    EXPECT_EQ(CellSlots.Slots[Slot].Active, c.active);
    EXPECT_EQ(CellSlots.Slots[Slot].Mode, c.mode);
  }
  EXPECT_EQ(CellSlots.Slots[Slot].RestCell, 3) << "the escape keeps the slot's rest cell";
}

class LipSyncTest : public CellsTest {
 protected:
  void SetUp() override {
    CellsTest::SetUp();
    core::Shell.WindowActive = 1;
    ASSERT_EQ(sound::InitSoundDeviceOn(audio_), 1);
    save::System.ConfigValues[20 + 1] = 9;
    sound::BuildVolumeTable(save::System.ConfigValues, 1);
    sound::testing::WriteFile((folder_ / "voice.wav").string(),
                              sound::testing::StereoWave(sound::testing::Sine(44100 * 4, 8000)));
    AppendFrame(Slot, 5, 2);
    AppendFrame(Slot, 1, 2);
    History.Table.Count = 3;
    History.Table.Cursor = 2;
  }
  void TearDown() override {
    sound::ShutdownSoundDevice();
    CellsTest::TearDown();
  }
  void Speak(int32_t speaker) {
    MessageWindow.CurrentSpeaker = speaker;
    sound::PlayChannel(sound::VoiceChannel, "voice.wav", sound::PlayOnce);
    audio_.RunTick();
  }
  platform::VirtualAudioDevice audio_;
};

TEST_F(LipSyncTest, AMouthMovesWhileItsCharacterSpeaksAndRestsOtherwise) {
  Speak(1);
  StartCellSlot(Slot, CellLipSync, 0);
  for (int tick = 0; tick < 6; ++tick) Tick();
  EXPECT_EQ(CellSlots.Slots[Slot].Active, 1);
  EXPECT_NE(Current(), 0);
  // Another character speaks: at its next expiry the slot rests on its rest cell and stays.
  Speak(0);
  for (int tick = 0; tick < 6; ++tick) Tick();
  EXPECT_EQ(Current(), 0);
  EXPECT_EQ(CellSlots.Slots[Slot].Active, 0);
  // Its character speaks again: it wakes, unless the player reads older pages.
  History.Table.Cursor = 1;
  Speak(1);
  Tick();
  EXPECT_EQ(CellSlots.Slots[Slot].Active, 0);
  History.Table.Cursor = 2;
  Tick();
  EXPECT_EQ(CellSlots.Slots[Slot].Active, 1);
  // The voice stops: the mouth closes.
  sound::StopChannel(sound::VoiceChannel);
  for (int tick = 0; tick < 4; ++tick) Tick();
  EXPECT_EQ(Current(), 0);
  EXPECT_EQ(CellSlots.Slots[Slot].Active, 0);
}

}  // namespace
}  // namespace lume::script::test

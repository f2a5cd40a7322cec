// The save game file's blocks, each a table's memory image at a fixed offset. The tables are
// laid out as the file stores them and the machine is little-endian (save/table_image.h), so
// each block is copied between the file and its table byte for byte.
#include "save/save_game_blocks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "gfx/canvas.h"
#include "save/save_game.h"
#include "save/table_image.h"
#include "screens/buttons.h"
#include "script/cells.h"
#include "script/colour_settings.h"
#include "script/history.h"
#include "script/interpreter.h"
#include "script/message.h"
#include "script/scene.h"
#include "sound/sound.h"

namespace lume::save {
namespace {

constexpr int32_t CanvasWidth = 800;
constexpr int32_t CanvasHeight = 600;
constexpr int32_t CanvasStride = 2400;
constexpr size_t CanvasBytes = size_t{CanvasStride} * CanvasHeight;

// The pixels of a screen canvas in memory order, or nothing when it does not hold the 800 x 600
// picture the file stores.
std::span<uint8_t> CanvasPixels(int number) {
  gfx::Canvas& canvas = gfx::ScreenCanvas(number);
  if (!canvas.HoldsPicture() || canvas.Width() != CanvasWidth || canvas.Height() != CanvasHeight ||
      canvas.stride != CanvasStride) {
    return {};
  }
  return {canvas.Bits(), CanvasBytes};
}

// One block: its offset in the file, its size (the size of its table, which the checks below hold
// to the file's layout) and the table's memory.
struct SaveBlock {
  size_t offset;
  size_t size;
  std::span<uint8_t> (*memory)();
};

using script::CellSlotTables, script::ColourSettingsTable, script::HistoryState, script::InterpreterState,
    script::MessageWindowState, script::SceneState, screens::ButtonTableState, sound::ChannelState,
    sound::SoundTables;

// `SavedState`: the script's state after the canvases and switches.
constexpr size_t SavedStateOffset = 2'882'260;
constexpr size_t SavedStateSize = 153'420;
constexpr size_t SpritesOffset = 3'035'680;
constexpr size_t HistoryOffset = SavedStateOffset + 5004;

constexpr std::array<SaveBlock, 25> SaveBlocks = {{
    {0, sizeof(CellSlotTables::CurrentCells), [] { return ImageBytes(script::CellSlots.CurrentCells); }},
    {208, CanvasBytes, [] { return CanvasPixels(3); }},
    {208 + CanvasBytes, CanvasBytes, [] { return CanvasPixels(4); }},
    {2'880'208, sizeof(InterpreterState::Switches), [] { return ImageBytes(script::Interpreter.Switches); }},
    {2'882'256, sizeof(InterpreterState::ReturnOffset), [] { return ImageBytes(script::Interpreter.ReturnOffset); }},
    {SavedStateOffset, sizeof(ColourSettingsTable::values), [] { return ImageBytes(script::ColourSettings.values); }},
    {SavedStateOffset + 72, sizeof(SceneState::LayerFileNames), [] { return ImageBytes(script::Scene.LayerFileNames); }},
    {SavedStateOffset + 3452, sizeof(ButtonTableState::Count), [] { return ImageBytes(screens::ButtonTable.Count); }},
    {SavedStateOffset + 3456, sizeof(ButtonTableState::Records), [] { return ImageBytes(screens::ButtonTable.Records); }},
    {SavedStateOffset + 4992, sizeof(InterpreterState::SkipMode), [] { return ImageBytes(script::Interpreter.SkipMode); }},
    {SavedStateOffset + 4996, sizeof(InterpreterState::AutoMode), [] { return ImageBytes(script::Interpreter.AutoMode); }},
    {SavedStateOffset + 5000, sizeof(InterpreterState::GaugeVisible),
     [] { return ImageBytes(script::Interpreter.GaugeVisible); }},
    {HistoryOffset, sizeof(HistoryState::Table), [] { return ImageBytes(script::History.Table); }},
    {SavedStateOffset + 63'416, sizeof(InterpreterState::RestartOffset),
     [] { return ImageBytes(script::Interpreter.RestartOffset); }},
    {SavedStateOffset + 63'420, sizeof(CellSlotTables::Cells), [] { return ImageBytes(script::CellSlots.Cells); }},
    {SavedStateOffset + 136'636, sizeof(CellSlotTables::Slots), [] { return ImageBytes(script::CellSlots.Slots); }},
    {SavedStateOffset + 151'196, sizeof(ChannelState::mode), [] { return ImageBytes(sound::Sound.Channels.mode); }},
    {SavedStateOffset + 151'220, sizeof(ChannelState::wasPlaying),
     [] { return ImageBytes(sound::Sound.Channels.wasPlaying); }},
    {SavedStateOffset + 151'244, sizeof(ChannelState::name), [] { return ImageBytes(sound::Sound.Channels.name); }},
    {SavedStateOffset + 152'804, sizeof(InterpreterState::RememberedSpeaker),
     [] { return ImageBytes(script::Interpreter.RememberedSpeaker); }},
    {SavedStateOffset + 152'808, sizeof(SoundTables::EffectReplayModes),
     [] { return ImageBytes(sound::Sound.EffectReplayModes); }},
    {SavedStateOffset + 152'824, sizeof(SceneState::FillColour), [] { return ImageBytes(script::Scene.FillColour); }},
    {SavedStateOffset + 152'836, sizeof(SceneState::Placements), [] { return ImageBytes(script::Scene.Placements); }},
    {SavedStateOffset + 153'356, sizeof(MessageWindowState::Speaker),
     [] { return ImageBytes(script::MessageWindow.Speaker); }},
    {SpritesOffset, sizeof(SceneState::Sprites), [] { return ImageBytes(script::Scene.Sprites); }},
}};

// Each block starts where the one before ended, and the last ends with the file: with the
// offsets written above, every table has the size the file gives it.
constexpr bool BlocksTileTheFile() {
  size_t at = 0;
  for (const SaveBlock& block : SaveBlocks) {
    if (block.offset != at) return false;
    at += block.size;
  }
  return at == SaveGameFileSize;
}
static_assert(BlocksTileTheFile());
static_assert(SaveBlocks[5].offset == SavedStateOffset && SaveBlocks[24].offset == SavedStateOffset + SavedStateSize);
static_assert(SpritesOffset == SavedStateOffset + SavedStateSize);
static_assert(sizeof(HistoryState::Table) == 58'412 && HistoryOffset == 2'887'264);

}  // namespace

void StoreBlocks(std::span<uint8_t> image) {
  for (const SaveBlock& block : SaveBlocks) {
    std::span<uint8_t> memory = block.memory();
    uint8_t* to = image.data() + block.offset;
    // Only a canvas can lack its memory; it is then written black.
    if (memory.size() == block.size) {
      std::memcpy(to, memory.data(), block.size);
    } else {
      std::fill_n(to, block.size, uint8_t{0});
    }
  }
  // The cursor is written as the newest entry, whatever entry is shown.
  const int32_t cursor = script::History.Table.Count - 1;
  std::memcpy(image.data() + HistoryOffset + offsetof(script::MessageHistoryTable, Cursor), &cursor, sizeof cursor);
}

void LoadBlocks(std::span<const uint8_t> image) {
  // The scene canvases take the saved pictures whatever they held.
  for (int number : {3, 4}) {
    if (CanvasPixels(number).empty()) gfx::ScreenCanvas(number).Create(CanvasWidth, CanvasHeight);
  }
  for (const SaveBlock& block : SaveBlocks) {
    std::span<uint8_t> memory = block.memory();
    // Only a canvas whose memory cannot be had is left as it is.
    if (memory.size() == block.size) std::memcpy(memory.data(), image.data() + block.offset, block.size);
  }
}

}  // namespace lume::save

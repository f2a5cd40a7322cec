// A save game as JSON. The file is read into the game's own tables by the same block table the
// save and load screens use (save::LoadBlocks) over a game state reset to start-up, and printed
// from those tables; the two 800 x 600 canvases are summarised, not dumped.
#include <algorithm>

#include "app/app.h"
#include "gfx/canvas.h"
#include "platform/trace.h"
#include "save/save_game_blocks.h"
#include "screens/buttons.h"
#include "script/cells.h"
#include "script/colour_settings.h"
#include "script/history.h"
#include "script/interpreter.h"
#include "script/message.h"
#include "script/scene.h"
#include "sound/sound.h"
#include "tools/save_print.h"

namespace lume::tools {
namespace {

// A template over std::to_string, so any integer field, byte-sized ones included, prints as
// decimal digits: a narrow argument is promoted to int rather than printed as a character.
template <typename Integer>
std::string Number(Integer value) {
  return std::to_string(value);
}

// Prints a fixed array of int32 values as one JSON array on one line; for example, the values 1,
// 2, 3 give "[1, 2, 3]".
template <size_t N>
std::string NumberList(const std::array<int32_t, N>& values) {
  std::string json = "[";
  for (size_t i = 0; i < N; ++i) json += (i ? ", " : "") + Number(values[i]);
  return json + "]";
}

// With names: every named switch by its name, and the other non-zero ones by number. Without:
// only the non-zero switches, by number.
std::string SwitchesJson(const SwitchNames* names) {
  std::string json = "{";
  bool first = true;
  for (size_t i = 0; i < script::SwitchCount; ++i) {
    // Reads the interpreter's global switches, so SaveGameJson must have loaded the save's blocks
    // before this runs.
    const int32_t value = script::Interpreter.Switches[i];
    const bool named = names && !(*names)[i].empty();
    if (!named && value == 0) continue;
    json += first ? "" : ", ";
    first = false;
    // JSON object keys must be strings, so an unnamed switch is keyed by its number in quotes; for
    // example, switch 7 holding 3 prints as "7": 3.
    json += (named ? platform::JsonQuote((*names)[i]) : "\"" + Number(i) + "\"") + ": " + Number(value);
  }
  return json + "}";
}

std::string HistoryJson() {
  const script::MessageHistoryTable& table = script::History.Table;
  std::string json = "{\"count\": " + Number(table.Count) + ", \"cursor\": " + Number(table.Cursor) +
                     ", \"full\": " + Number(table.Full) + ", \"entries\": [";
  // A count outside 0..200 is printed as it stands, but only the table's entries are listed.
  const int entries = std::clamp(table.Count, 0, script::HistoryEntryCount);
  for (int i = 0; i < entries; ++i) {
    const auto at = static_cast<size_t>(i);
    const script::HistoryEntry& entry = table.Entries[at];
    // Each entry goes on its own line, indented four spaces, with the separating comma at the end
    // of the line before.
    json += i ? ",\n    " : "\n    ";
    json += "{\"speaker\": " + Number(table.Speakers[at]) + ", \"name\": " + JsonText(entry.Name) + ", \"lines\": [" +
            JsonText(entry.Lines[0]) + ", " + JsonText(entry.Lines[1]) + ", " + JsonText(entry.Lines[2]) +
            "], \"voice\": " + JsonText(table.Voices[at]) + "}";
  }
  // With no entries the list closes on the same line as "[]}"; otherwise its closing bracket sits
  // on a new line at the outer indent.
  return json + (entries ? "\n  ]}" : "]}");
}

std::string ChannelsJson() {
  const sound::ChannelState& channels = sound::Sound.Channels;
  std::string json = "[";
  // Every channel is listed whatever its state, so the array always has one object per channel.
  for (size_t channel = 0; channel < sound::ChannelCount; ++channel) {
    json += channel ? ",\n    " : "\n    ";
    json += "{\"channel\": " + Number(channel) + ", \"name\": " + JsonText(channels.name[channel]) +
            ", \"mode\": " + Number(channels.mode[channel]) +
            ", \"wasPlaying\": " + Number(channels.wasPlaying[channel]) + "}";
  }
  return json + "\n  ]";
}

// The layers with a picture file or a sprite that is not hidden.
std::string LayersJson() {
  std::string json = "[";
  bool first = true;
  for (size_t layer = 0; layer < script::LayerCount; ++layer) {
    const auto& file = script::Scene.LayerFileNames[layer];
    const script::SpriteRecord& sprite = script::Scene.Sprites[layer];
    // An empty file name (first byte zero) and a sprite state of zero together mean the layer
    // holds nothing worth printing.
    if (file[0] == 0 && sprite.State == 0) continue;
    json += first ? "\n    " : ",\n    ";
    first = false;
    json += "{\"layer\": " + Number(layer) + ", \"file\": " + JsonText(file) +
            ", \"spriteState\": " + Number(sprite.State) + ", \"depth\": " + Number(sprite.Depth) +
            ", \"x\": " + Number(sprite.X) + ", \"y\": " + Number(sprite.Y) + "}";
  }
  // If no layer was printed, first is still true and the array closes at once as "[]".
  return json + (first ? "]" : "\n  ]");
}

// The cell slots in use: running, holding frames, or with cells defined.
std::string CellSlotsJson() {
  std::string json = "[";
  bool first = true;
  for (size_t slot = 0; slot < script::CellSlotCount; ++slot) {
    const script::CellSlotRecord& record = script::CellSlots.Slots[slot];
    const auto& cells = script::CellSlots.Cells[slot];
    // Counts only the cells marked valid; the slot's other cell records are ignored.
    const auto defined =
        std::count_if(cells.begin(), cells.end(), [](const script::CellRecord& cell) { return cell.Valid != 0; });
    if (record.Active == 0 && record.Count == 0 && defined == 0) continue;
    json += first ? "\n    " : ",\n    ";
    first = false;
    // Slots are grouped consecutively by layer, so a slot's layer is its index divided by the
    // slots per layer; for example, with four slots a layer, slot 9 belongs to layer 2.
    json += "{\"slot\": " + Number(slot) + ", \"layer\": " + Number(slot / script::SlotsPerLayer) +
            ", \"active\": " + Number(record.Active) + ", \"mode\": " + Number(record.Mode) +
            ", \"cells\": " + Number(defined) + ", \"frames\": " + Number(record.Count) +
            ", \"nextFrame\": " + Number(record.Current) + ", \"restCell\": " + Number(record.RestCell) +
            ", \"currentCell\": " + Number(script::CellSlots.CurrentCells[slot]) + "}";
  }
  return json + (first ? "]" : "\n  ]");
}

// A canvas's size and whether every pixel is black; null when it holds no picture.
std::string CanvasJson(int number) {
  const gfx::Canvas& canvas = gfx::ScreenCanvas(number);
  if (!canvas.HoldsPicture()) return "null";
  const uint8_t* pixels = canvas.Bits();
  // The count spans whole rows by stride, so any padding bytes past the visible width must also be
  // zero for the canvas to count as black.
  const size_t bytes = static_cast<size_t>(canvas.stride) * static_cast<size_t>(canvas.Height());
  const bool black = std::all_of(pixels, pixels + bytes, [](uint8_t byte) { return byte == 0; });
  return "{\"width\": " + Number(canvas.Width()) + ", \"height\": " + Number(canvas.Height()) +
         ", \"black\": " + (black ? "true" : "false") + "}";
}

}  // namespace

std::string SaveGameJson(std::span<const uint8_t> image, const SwitchNames* names) {
  // Resetting first means any table the image does not cover keeps its start-up value, rather than
  // state left over from an earlier call; every printer below reads these global tables.
  app::ResetGameState();
  save::LoadBlocks(image);
  const script::InterpreterState& interpreter = script::Interpreter;
  const std::array<int32_t, 3>& fill = script::Scene.FillColour;
  std::string json = "{\n  \"kind\": \"save game\"";
  json += ",\n  \"switches\": " + SwitchesJson(names);
  json += ",\n  \"returnOffset\": " + Number(interpreter.ReturnOffset);
  json += ",\n  \"restartOffset\": " + Number(interpreter.RestartOffset);
  json += ",\n  \"skipMode\": " + Number(interpreter.SkipMode);
  json += ",\n  \"autoMode\": " + Number(interpreter.AutoMode);
  json += ",\n  \"gaugeVisible\": " + Number(interpreter.GaugeVisible);
  json += ",\n  \"rememberedSpeaker\": " + Number(interpreter.RememberedSpeaker);
  json += ",\n  \"speakerName\": " + JsonText(script::MessageWindow.Speaker);
  json += ",\n  \"history\": " + HistoryJson();
  json += ",\n  \"channels\": " + ChannelsJson();
  json += ",\n  \"effectReplayModes\": " + NumberList(sound::Sound.EffectReplayModes);
  json += ",\n  \"layers\": " + LayersJson();
  json += ",\n  \"cellSlots\": " + CellSlotsJson();
  json += ",\n  \"buttons\": " + Number(screens::ButtonTable.Count);
  // The fill colour is stored blue first, so indices 2, 1 and 0 are printed as red, green and
  // blue.
  json += ",\n  \"fillColour\": {\"red\": " + Number(fill[2]) + ", \"green\": " + Number(fill[1]) +
          ", \"blue\": " + Number(fill[0]) + "}";
  json += ",\n  \"colourSettings\": " + NumberList(script::ColourSettings.values);
  json += ",\n  \"canvases\": {\"scene\": " + CanvasJson(3) + ", \"stage\": " + CanvasJson(4) + "}";
  // Closes the object and ends with a newline, as every JSON printer of these files does.
  return json + "\n}\n";
}

}  // namespace lume::tools

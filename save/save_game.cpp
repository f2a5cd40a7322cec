// `SaveGame` and `RestoreGame`: the slot's file written whole from the tables, or read whole,
// checked, and laid over a freshly loaded game package.
#include "save/save_game.h"

#include <cstring>
#include <optional>
#include <vector>

#include "core/core.h"
#include "gfx/blit.h"
#include "gfx/canvas.h"
#include "gfx/picture_load.h"
#include "platform/files.h"
#include "save/save_game_blocks.h"
#include "save/system_file_io.h"
#include "screens/buttons.h"
#include "script/cells.h"
#include "script/colour_settings.h"
#include "script/history.h"
#include "script/interpreter.h"
#include "script/package.h"
#include "script/scene.h"
#include "sound/sound.h"

namespace lume::save {
namespace {

constexpr const char* SaveFailedCaption = "セーブできませんでした";
constexpr const char* RestoreFailedCaption = "セーブデータを読み込めませんでした";

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < SaveGameSlotCount; }

// A zero-terminated text of a saved table; a text that fills its record ends there.
template <size_t Size>
std::string SavedText(const std::array<char, Size>& text) {
  return {text.data(), strnlen(text.data(), Size)};
}

// The slot's file, whole and of a save game's size; otherwise nothing (after the box).
std::optional<std::vector<uint8_t>> ReadSaveGameFile(int32_t slot) {
  const std::string path = core::SavedFileReadPath(SaveGameFileName(slot));
  // One byte past the size tells a longer file, which is refused, without reading all of it.
  std::optional<std::vector<uint8_t>> bytes = platform::ReadFilePrefix(path, SaveGameFileSize + 1);
  if (bytes && bytes->size() == SaveGameFileSize) return bytes;
  core::ErrorBox(path, RestoreFailedCaption);
  return std::nullopt;
}

// Every layer that had a picture loads it again.
void ReloadLayerPictures() {
  for (int layer = 0; layer < script::LayerCount; ++layer) {
    std::string name = SavedText(script::Scene.LayerFileNames[static_cast<size_t>(layer)]);
    if (!name.empty()) gfx::LoadFile(gfx::LayerCanvas(layer), name);
  }
}

// Music and voice play again when they were playing. An effect that has a sound plays again when
// it was playing and is otherwise only loaded, ready for a later replay.
void ResumeChannels() {
  const sound::ChannelState& saved = sound::Sound.Channels;
  for (int channel = 0; channel < sound::ChannelCount; ++channel) {
    const auto index = static_cast<size_t>(channel);
    const std::string name = SavedText(saved.name[index]);
    const bool effect = channel >= sound::FirstEffectChannel;
    if (effect && name.empty()) continue;
    if (saved.wasPlaying[index]) {
      sound::PlayChannel(channel, name, saved.mode[index]);
    } else if (effect) {
      sound::LoadChannel(channel, name);
    }
  }
}

}  // namespace

std::string SaveGameFileName(int32_t slot) {
  const auto digit = [](int32_t value) { return static_cast<char>('0' + value % 10); };
  return std::string("data\\d") + digit(slot / 10) + digit(slot) + "\\game.dat";
}

bool SaveGame(int32_t slot) {
  if (!ValidSlot(slot)) return false;
  std::vector<uint8_t> image(SaveGameFileSize);
  StoreBlocks(image);
  script::ColourSettings.savedCopy = script::ColourSettings.values;
  const std::string name = SaveGameFileName(slot);
  platform::WriteResult result = WriteDataFile(name, image);
  if (result) return true;
  core::ErrorBox(core::SavedFileWritePath(name) + "\n" + result.reason, SaveFailedCaption);
  return false;
}

bool RestoreGame(int32_t slot) {
  if (!ValidSlot(slot)) return false;
  // Read and checked before anything is reset, so a file that cannot be restored leaves the
  // running game as it is.
  std::optional<std::vector<uint8_t>> image = ReadSaveGameFile(slot);
  if (!image) return false;

  // The running game's sounds end here, the ones the overlay paused included: only the saved
  // game's sounds are to be heard, and nothing may resume the old ones later.
  for (int channel = 0; channel < sound::ChannelCount; ++channel) sound::StopChannel(channel);
  script::LoadGamePackage();
  LoadBlocks(*image);
  script::ColourSettings.savedCopy = script::ColourSettings.values;
  gfx::CopyPicture(gfx::ScreenCanvas(3), gfx::MainCanvas());
  script::Interpreter.SkipMode = 0;
  script::Interpreter.AutoMode = 0;
  ReloadLayerPictures();
  script::Interpreter.Ip = static_cast<uint32_t>(script::Interpreter.RestartOffset);

  gfx::LoadFile(gfx::PartsCanvas(), "sys\\ad_flame.tim");
  screens::SetButtonSheet(gfx::PartsCanvas());
  core::Shell.GameMode = core::mode::Game;
  script::Interpreter.WaitState = script::wait::None;

  script::RestoreCells();
  script::RestartSpritesAfterRestore();
  script::SetHistoryRestoreMark();
  ResumeChannels();
  return true;
}

}  // namespace lume::save

// Starting the replay of an event record.
#include <string>

#include "core/core.h"
#include "gfx/gfx.h"
#include "save/save.h"
#include "screens/buttons.h"
#include "script/colour_settings.h"
#include "script/event_replay.h"
#include "script/scene_canvases.h"

namespace lume::script {

bool StartReplay(int32_t n) {
  if (n < 0 || n >= save::EventCount) return false;
  const save::EventRecord& record = save::System.EventTable[static_cast<size_t>(n)];
  // A start outside the code image would only end the script at once and leave the player in
  // an empty replay; the shipped table is at fault, and the box says where.
  if (record.StartOffset < 0 || static_cast<uint32_t>(record.StartOffset) >= CodeSize) {
    core::ErrorBox("StartReplay " + std::to_string(n) + "（開始位置 " + std::to_string(record.StartOffset) +
                       " がスクリプトの外です)",
                   "StartReplay:");
    return false;
  }
  LoadGamePackage();
  gfx::LoadFile(gfx::PartsCanvas(), "sys\\ad_flame.TIM");
  screens::SetButtonSheet(gfx::PartsCanvas());
  // A locked record, or one registered by no scene, replays with the switches of the fresh
  // package and the current fill colour.
  if (record.Seen != 0 && record.ColourSettings[0] != -1) {
    Interpreter.Switches = record.Switches;
    ColourSettings.savedCopy = record.ColourSettings;
    Scene.FillColour = record.FillColour;
  }
  const auto& fill = Scene.FillColour;
  gfx::Fill(scene::Before(), scene::LowByte(fill[0]), scene::LowByte(fill[1]), scene::LowByte(fill[2]), 0, 0, 0, 0);
  Interpreter.Ip = static_cast<uint32_t>(record.StartOffset);
  StartFadeToFill(16, 2);
  core::Shell.GameMode = core::mode::EventReplay;
  return true;
}

}  // namespace lume::script

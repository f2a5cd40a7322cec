// The map menu "b": the eleven places of the house in two columns; the places whose switch is
// not 0 can be chosen, and the chosen place's number goes into the result switch.
#include <cstdint>

#include "core/core.h"
#include "gfx/gfx.h"
#include "res/place_names.h"
#include "script/bytecode.h"
#include "script/colour_settings.h"
#include "script/handlers.h"
#include "script/menu_step.h"
#include "script/script.h"

namespace lume::script {
namespace {

constexpr int32_t PlateWidth = 296;
constexpr int32_t PlateHeight = 40;
constexpr int32_t ItemHeight = 48;
constexpr int32_t LeftColumnItems = 5;

static_assert(MapItemCount == res::PlaceNameCount && MapItemCount <= MaxMenuItems);

// Unavailable places are written in grey.
constexpr uint32_t UnavailableColour = gfx::ColourRef(127, 127, 127);

void DrawMapItems() {
  gfx::Canvas& screen = gfx::MainCanvas();
  for (int32_t i = 0; i < Menu.ItemCount; ++i) {
    const MenuItemRect& item = Menu.Items[i];
    int32_t plateX = 454, plateY = 260;
    uint32_t colour = ColourSettings.ColourRef(3);
    if (!Menu.Available[i]) {
      plateX = 96;
      plateY = 427;
      colour = UnavailableColour;
    } else if (i == Menu.SelectedItem) {
      plateX = core::Input.LeftHeld ? 392 : 96;
      plateY = 467;
      colour = ColourSettings.ColourRef(4);
    }
    gfx::Blit(gfx::ScreenCanvas(3), screen, item.left, item.top, PlateWidth, PlateHeight, item.left, item.top);
    gfx::BlitKeyedTinted(gfx::PartsCanvas(), screen, plateX, plateY, PlateWidth, PlateHeight, item.left, item.top, 0,
                         255, 0);
    gfx::DrawGridTextMedium(item.left + 48, item.top + 10, MessageWindow.Lines[i].data(), colour,
                            ColourSettings.ShadowColour());
  }
}

}  // namespace

// "b" (result switch s): place i can be chosen when switch s + 1 + i is not 0.
void MapInstruction(const Operands& ops) {
  KeepPictureUnderMenu();
  const int32_t result = ops.value[0];
  Menu.ResultSwitch = result;
  Menu.ItemCount = MapItemCount;
  for (int32_t i = 0; i < MapItemCount; ++i) {
    // (An index past the last switch wraps below 0 and reads as 0.)
    Menu.Available[i] = SwitchValue(static_cast<int32_t>(static_cast<uint32_t>(result) + 1u + static_cast<uint32_t>(i))) != 0;
    CopyText(std::span(MessageWindow.Lines[i].data(), res::PlaceNameSize), res::PlaceNames[i]);
    const bool left = i < LeftColumnItems;
    const int32_t x = left ? 96 : 408;
    const int32_t y = 143 + ItemHeight * (left ? i : i - LeftColumnItems);
    Menu.Items[i] = {x, y, x + PlateWidth, y + ItemHeight};
  }
  DrawMapItems();
  Interpreter.WaitState = wait::Map;
}

int MapStep() {
  if (StepMenu(true, DrawMapItems)) return 1;
  SetSwitch(Menu.ResultSwitch, Menu.SelectedItem);
  return 0;
}

}  // namespace lume::script

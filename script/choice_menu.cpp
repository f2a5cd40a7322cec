// The choice menu "2": up to twelve answers on plates one below the other; "3" then jumps to
// the label of the answer.
#include <cstdint>

#include "core/core.h"
#include "gfx/gfx.h"
#include "script/bytecode.h"
#include "script/colour_settings.h"
#include "script/handlers.h"
#include "script/menu_step.h"
#include "script/script.h"

namespace lume::script {
namespace {

constexpr int32_t PlateWidth = 650;
constexpr int32_t PlateHeight = 35;
constexpr int32_t FirstTop = 176;
constexpr int32_t ItemPitch = 80;
constexpr int32_t Left = 78;

void DrawChoiceItems() {
  gfx::Canvas& screen = gfx::MainCanvas();
  for (int32_t i = 0; i < Menu.ItemCount; ++i) {
    const MenuItemRect& item = Menu.Items[i];
    const bool selected = i == Menu.SelectedItem;
    const int32_t plateY = selected ? (core::Input.LeftHeld ? 392 : 357) : 322;
    gfx::Blit(gfx::ScreenCanvas(3), screen, item.left, item.top, PlateWidth, PlateHeight, item.left, item.top);
    gfx::BlitKeyedTinted(gfx::PartsCanvas(), screen, 0, plateY, PlateWidth, PlateHeight, item.left, item.top, 0, 255, 0);
    gfx::DrawGridTextMedium(item.left + 38, item.top + 6, MessageWindow.Lines[i].data(),
                            ColourSettings.ColourRef(selected ? 3 : 4), ColourSettings.ShadowColour());
  }
}

}  // namespace

// "2" (n, n labels, n texts). Items past the twelfth have no room: they are read over and not
// shown.
void ChoiceInstruction(const Operands& ops) {
  KeepPictureUnderMenu();
  const int32_t count = ops.count < MaxMenuItems ? ops.count : MaxMenuItems;
  Menu.ItemCount = count;
  uint32_t text = ops.textsAt;
  for (int32_t i = 0; i < count; ++i) {
    Menu.ChoiceLabels[i] = Int32At(ops.listAt + static_cast<uint32_t>(i) * 4);
    CopyText(MessageWindow.Lines[i], ReadStringView(text));
    const int32_t top = FirstTop + ItemPitch * i;
    Menu.Items[i] = {Left, top, Left + PlateWidth, top + PlateHeight};
  }
  DrawChoiceItems();
  Interpreter.WaitState = wait::Choice;
}

int ChoiceStep() { return StepMenu(false, DrawChoiceItems); }

}  // namespace lume::script

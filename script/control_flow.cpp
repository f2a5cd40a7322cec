// The one-level call, `SwGoto`, the choice jump, the jump from outside and the end.
#include <string>

#include "core/core.h"
#include "script/handlers.h"
#include "script/scene.h"
#include "script/script.h"

namespace lume::script {

// 0x0A: the return point is the byte after this instruction. There is one `ReturnOffset`, so
// a call inside a called routine replaces it.
void Call(const Operands& ops) {
  // A call right after a sprite run drawn at once leads into a cross-fade: its steps show the
  // day badge.
  if (SpriteRunAskedForBadge()) Scene.FadeBadge = 1;
  Interpreter.ReturnOffset = static_cast<int32_t>(Interpreter.Ip);
  JumpToOffset(ops.value[0]);
}

void Return(const Operands&) { JumpToOffset(Interpreter.ReturnOffset); }

void ContinueAtLabel(int32_t label) {
  Interpreter.WaitState = wait::None;
  JumpToLabel(label);
}

// 0x1D: the labels are read from the list in the code image, so a list of any length is safe.
void SwGoto(const Operands& ops) {
  int32_t value = SwitchValue(ops.value[0]);
  if (value < 0 || value >= ops.count) {
    std::string text = "値(" + std::to_string(value) + ")が、分岐先範囲(0～" + std::to_string(ops.count) + ")外です";
    core::ErrorBox(text, "SwGoto:パラメーターエラー");
    return;
  }
  JumpToLabel(Int32At(ops.listAt + static_cast<uint32_t>(value) * 4));
}

// "3": the label of the choice just answered. With no item chosen (or one outside the items)
// there is nothing to jump to and the script goes on after the instruction.
void ChoiceJump(const Operands&) {
  int32_t item = Menu.SelectedItem;
  if (item >= 0 && item < Menu.ItemCount && item < MaxMenuItems) JumpToLabel(Menu.ChoiceLabels[item]);
}

void End(const Operands&) { Interpreter.EndOfFrame = FrameEnd::Script; }

}  // namespace lume::script

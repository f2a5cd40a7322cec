// The instructions of the unlock tables: registering an event ("V", "W"), unlocking the extra
// episode of a category ("Y") and a CG picture ("Z", "[").
#include "core/core.h"
#include "save/save.h"
#include "script/colour_settings.h"
#include "script/event_replay.h"
#include "script/handlers.h"
#include "script/scene.h"

namespace lume::script {

void RegisterEvent(int32_t n) {
  // A replay (`GameMode` 27) watches a scene again and records nothing.
  if (core::Shell.GameMode != core::mode::Game) return;
  if (n < 0 || n >= save::EventCount) return;
  save::EventRecord& record = save::System.EventTable[static_cast<size_t>(n)];
  record.Seen = 1;
  record.Switches = Interpreter.Switches;
  record.FillColour = Scene.FillColour;
  record.ColourSettings = ColourSettings.savedCopy;
}

void EventSet(const Operands& ops) { RegisterEvent(ops.value[0]); }

void ExEventSetInstruction(const Operands& ops) { save::ExEventSet(SwitchValue(ops.value[0])); }

void CgSet(const Operands& ops) { save::UnlockCgRecord(ops.value[0]); }

}  // namespace lume::script

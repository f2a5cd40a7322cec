// The script engine: packages, the interpreter and its wait states, the message window and the
// menus' state.
#pragma once

#include "script/event_replay.h"
#include "script/interpreter.h"
#include "script/menu.h"
#include "script/message.h"
#include "script/opcode_table.h"
#include "script/package.h"

namespace lume::script {

// Every table of the script engine as before the first package load (zeroed package, no wait,
// empty history, black colours, empty scene), and no switch watch or control bar.
void ResetState();

}  // namespace lume::script

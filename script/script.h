// The script engine: packages, the interpreter and its wait states, the message window and the
// menus' state.
#pragma once

#include "script/interpreter.h"
#include "script/menu.h"
#include "script/message.h"
#include "script/opcode_table.h"
#include "script/package.h"

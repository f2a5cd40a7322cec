// The script engine: packages, the interpreter and its wait states.
#pragma once

#include <cstdint>
#include <string>

namespace lume::script {

struct InterpreterState {
  int32_t WaitState = 0;
  int32_t SkipMode = 0;
  void reset();
};
extern InterpreterState Interpreter;

// The interpreter's part of the `--state` object: ",\"WaitState\":…" and the script tables.
std::string StateJsonFields();

// Loads the package files of `stem` (relative to the game folder). Returns 1, or 0.
int LoadPackage(const std::string& stem);
// Loads the package named in "sin.dat".
int LoadGamePackage();
// One frame of the interpreter: 1 while the script goes on, 0 when it ended.
int RunScriptFrame();

}  // namespace lume::script

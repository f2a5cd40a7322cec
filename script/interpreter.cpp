// The interpreter's state. Until packages are read no script code is resident, so every frame
// reports the script as ended.
#include "script/script.h"

namespace lume::script {

InterpreterState Interpreter;

void InterpreterState::reset() { *this = InterpreterState{}; }

std::string StateJsonFields() {
  return ",\"WaitState\":" + std::to_string(Interpreter.WaitState) + ",\"ip\":0";
}

int LoadPackage(const std::string&) { return 0; }
int LoadGamePackage() { return 0; }
int RunScriptFrame() { return 0; }

}  // namespace lume::script

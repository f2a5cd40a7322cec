// The script engine's tables, the process-wide instances that live for the whole run: a package
// load overwrites them in place and a save-game restore wholesale.
#include <cstring>

#include "script/cells.h"
#include "script/colour_settings.h"
#include "script/control_bar_calls.h"
#include "script/history.h"
#include "script/script.h"
#include "script/scene.h"

namespace lume::script {

PackageTables Package;
InterpreterState Interpreter;
MessageWindowState MessageWindow;
MenuState Menu;
HistoryState History;
ColourSettingsTable ColourSettings;
SceneState Scene;
ControlBarCalls ControlBar;
CellSlotTables CellSlots;

void PackageTables::reset() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
void InterpreterState::reset() { *this = InterpreterState{}; }
void MessageWindowState::reset() { *this = MessageWindowState{}; }
void MenuState::reset() { *this = MenuState{}; }
void SceneState::reset() { *this = SceneState{}; }

void ResetState() {
  Package.reset();
  Interpreter.reset();
  MessageWindow.reset();
  Menu.reset();
  History.reset();
  ColourSettings.reset();
  Scene.reset();
  SwitchWatch = nullptr;
  ControlBar = {};
  CellSlots.reset();
}

}  // namespace lume::script

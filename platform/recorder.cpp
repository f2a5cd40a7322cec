/*
 * Writes a session's input to a text file, one "tick text" line each, for replay by the headless
 * backend. RecordInput turns window messages into lines, and RecordCursor adds a move line
 * whenever the pointer has moved. RecordLogicStep and RecordLogicStepEnd bracket each logic step,
 * so every line written inside a step carries that step's tick. Outside a step, RecordingStamp
 * chooses the tick. All state lives in one file-static record, which StartRecording resets.
 */
#include "platform/recorder.h"

#include <cstdio>

#include "platform/backend.h"
#include "platform/output_file.h"

namespace lume::platform {
namespace {

struct RecorderState {
  std::FILE* file = nullptr;
  bool (*tickPending)() = nullptr;
  uint32_t lastStepTick = 0;
  bool inStep = false;
  // Starts far from any cursor position the backend is likely to report, so the first RecordCursor
  // call writes a move line.
  Point lastCursor{-100000, -100000};
  // Tracks the minimised state, so repeated Size messages write minimize and restore only once per
  // change.
  bool minimised = false;
};
RecorderState g_recorder;

// Only the keys and Alt combinations listed here get names; any other key returns nullptr, and
// RecordInput then writes nothing.
const char* KeyName(const Message& message) {
  bool alt = (message.param2 & KeyModAlt) != 0;
  switch (static_cast<Key>(message.param1)) {
    case Key::Return: return alt ? "Alt+Enter" : "Return";
    case Key::Space: return alt ? nullptr : "Space";
    case Key::Left: return alt ? nullptr : "Left";
    case Key::Right: return alt ? nullptr : "Right";
    case Key::Escape: return alt ? nullptr : "Escape";
    case Key::X: return alt ? "Alt+X" : nullptr;
    default: return nullptr;
  }
}

void RecordCursor(uint32_t tick) {
  Point cursor = ActiveBackend().CursorPosition();
  if (cursor.x == g_recorder.lastCursor.x && cursor.y == g_recorder.lastCursor.y) return;
  g_recorder.lastCursor = cursor;
  RecordLine(tick, "move " + std::to_string(cursor.x) + " " + std::to_string(cursor.y));
}

}  // namespace

bool StartRecording(const std::string& path, bool (*tickPending)()) {
  g_recorder = RecorderState{};
  g_recorder.file = OpenOutputFile(path);
  if (!g_recorder.file) return false;
  g_recorder.tickPending = tickPending;
  std::fputs("# recorded by lume --record; replay with lume --headless --events FILE GAME_DIR\n", g_recorder.file);
  std::fflush(g_recorder.file);
  return true;
}

bool Recording() { return g_recorder.file != nullptr; }

uint32_t RecordingStamp() {
  // Inside a logic step, every line takes that step's tick.
  if (g_recorder.inStep) return g_recorder.lastStepTick;
  Backend& backend = ActiveBackend();
  // The count and the flag must come from the same moment between two ticks.
  for (;;) {
    uint32_t before = backend.TickSequence();
    // An odd sequence means a tick is being counted, so the loop retries. Rereading the sequence
    // afterwards confirms that no tick fired between reading the count and the pending flag.
    if (before & 1) continue;
    uint32_t fired = backend.TicksFired();
    bool pending = g_recorder.tickPending && g_recorder.tickPending();
    if (backend.TickSequence() != before) continue;
    // For example, with 5 ticks fired and the fifth still waiting for its step, the stamp is 5 and
    // the input reaches that step. With nothing pending the stamp is 6, and a count of 0 always
    // gives 1.
    return pending && fired > 0 ? fired : fired + 1;
  }
}

void RecordLine(uint32_t tick, const std::string& line) {
  if (!g_recorder.file) return;
  std::fprintf(g_recorder.file, "%u %s\n", tick, line.c_str());
  // Flushed after every line, so the file holds everything written even if the process ends
  // without StopRecording.
  std::fflush(g_recorder.file);
}

void RecordInput(const Message& message) {
  if (!g_recorder.file) return;
  uint32_t tick = RecordingStamp();
  std::string line;
  switch (message.kind) {
    case MessageKind::LeftDown:
    case MessageKind::LeftDoubleClick:
      line = "down left";
      break;
    case MessageKind::LeftUp: line = "up left"; break;
    case MessageKind::RightDown:
    case MessageKind::RightDoubleClick:
      line = "down right";
      break;
    case MessageKind::RightUp: line = "up right"; break;
    // Only the sign of param1 is kept: negative becomes "wheel down", zero or positive "wheel up".
    case MessageKind::MouseWheel: line = message.param1 < 0 ? "wheel down" : "wheel up"; break;
    case MessageKind::KeyDown:
      if (const char* name = KeyName(message)) line = std::string("key ") + name;
      break;
    case MessageKind::Close: line = "close"; break;
    case MessageKind::Size:
      if (message.param1 == static_cast<int32_t>(SizeType::Minimized) && !g_recorder.minimised) {
        g_recorder.minimised = true;
        line = "minimize";
      } else if (message.param1 == static_cast<int32_t>(SizeType::Restored) && g_recorder.minimised) {
        g_recorder.minimised = false;
        line = "restore";
      }
      break;
    case MessageKind::ActivateApp: line = message.param1 ? "focus on" : "focus off"; break;
    // The player's commands: a choice from the menu bar and a click in the list window.
    case MessageKind::Command: line = "menubar " + std::to_string(message.param1); break;
    case MessageKind::ListWindowCommand:
      line = "window " + std::to_string(message.param1) + " " + std::to_string(message.param2);
      break;
    default: break;
  }
  if (line.empty()) return;
  // Button messages carry the pointer's place: the context menu opens where it is.
  if (message.kind >= MessageKind::LeftDown && message.kind <= MessageKind::RightUp) RecordCursor(tick);
  RecordLine(tick, line);
}

void RecordLogicStep() {
  if (!g_recorder.file) return;
  uint32_t tick = ActiveBackend().TicksFired();
  // For example, with the last step at tick 4 and now tick 7, ticks 5 and 6 had no step of their
  // own, so "5 late 2" is written before this step is noted.
  if (tick > g_recorder.lastStepTick + 1) {
    RecordLine(g_recorder.lastStepTick + 1, "late " + std::to_string(tick - g_recorder.lastStepTick - 1));
  }
  g_recorder.lastStepTick = tick;
  g_recorder.inStep = true;
  RecordCursor(tick);
}

// After a step ends, stamps come from RecordingStamp's tick reading again.
void RecordLogicStepEnd() { g_recorder.inStep = false; }

void StopRecording() {
  if (g_recorder.file) {
    // The closing line starts with '#', like the header written by StartRecording.
    std::fprintf(g_recorder.file, "# the session ended at tick %u\n", ActiveBackend().TicksFired());
    std::fclose(g_recorder.file);
  }
  g_recorder.file = nullptr;
}

}  // namespace lume::platform

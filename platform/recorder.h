// Recording of a played session as an events file (`lume --record FILE`): the player's input,
// the answers given to boxes, menus and dialogs, and the ticks the main thread was late by, so
// that replaying the file headless reproduces the session tick for tick.
#pragma once

#include <cstdint>
#include <string>

#include "platform/messages.h"

namespace lume::platform {

// `tickPending` tells whether a tick has fired that no logic step has consumed yet; input that
// arrives then belongs to the step of that tick, otherwise to the next tick's step.
bool StartRecording(const std::string& path, bool (*tickPending)());
bool Recording();
// The tick whose logic step will see what happens now.
uint32_t RecordingStamp();
void RecordLine(uint32_t tick, const std::string& line);
// A message that came from the player (not one the program posted itself).
void RecordInput(const Message& message);
// A logic step begins: records the ticks it was late by, and where the pointer is. Until it ends,
// what the step asks of the player (a box, a menu, a dialog) is stamped with its own tick, since
// a replay must have the answer queued by the time that step runs.
void RecordLogicStep();
void RecordLogicStepEnd();
void StopRecording();

}  // namespace lume::platform

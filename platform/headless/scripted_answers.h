// Answers queued by the events file for the modal interface: message boxes, pop-up menus,
// dialogs and the save-as dialog. Each modal element takes the oldest answer of its kind.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace lume::platform {

struct ScriptedAnswers {
  std::deque<BoxAnswer> boxes;
  std::deque<int> menus;          // 0 = no command
  std::deque<std::string> dialogs;
  std::deque<std::string> saveFiles;  // empty = cancel
};

// The headless backend's queues; empty under the SDL backend.
ScriptedAnswers& HeadlessAnswers();

}  // namespace lume::platform

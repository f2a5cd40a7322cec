// The main window's message queue, shared by both backends (main thread only).
#pragma once

#include <deque>

#include "platform/platform.h"

namespace lume::platform {

struct MessageQueue {
  std::deque<Message> messages;
  WindowProcedure procedure = nullptr;
  bool quitPosted = false;
  int quitCode = 0;
};

MessageQueue& Queue();

}  // namespace lume::platform

#pragma once

#include "platform/messages.h"

namespace lume::app {

// Turns a key message that the accelerator table names into its command and dispatches that
// command instead. True when it did.
bool TranslateAccelerator(const platform::Message& message);

}  // namespace lume::app

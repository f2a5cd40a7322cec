// The headless runner's events file: any text gives the events or a "FILE:LINE: reason", and
// every event it gives lies on a tick from 1 up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/headless/events_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  lume::platform::EventsParseResult result = lume::platform::ParseEvents(text, "events.txt");
  if (!result.error.empty()) {
    if (result.error.rfind("events.txt:", 0) != 0) __builtin_trap();
    return 0;
  }
  if (!result.byTick.empty() && result.byTick.begin()->first < 1) __builtin_trap();
  return 0;
}

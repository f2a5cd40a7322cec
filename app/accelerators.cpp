/*
 * Matches a key-down message against the accelerator table and, at the first hit, dispatches that
 * entry's command at once in place of the key.
 */
#include "app/accelerators.h"

#include "platform/platform.h"
#include "res/resources.h"

namespace lume::app {

bool TranslateAccelerator(const platform::Message& message) {
  if (message.kind != platform::MessageKind::KeyDown) return false;
  for (const res::Accelerator& entry : res::AcceleratorTable) {
    // Both parts must be equal, so a key pressed with extra or fewer modifiers misses the entry.
    if (static_cast<int32_t>(entry.key) == message.param1 && entry.modifiers == message.param2) {
      platform::DispatchMessage(platform::Message{platform::MessageKind::Command, entry.command});
      return true;
    }
  }
  return false;
}

}  // namespace lume::app

// The animated picture-cell slots of the scene (blinking, lip movement).
#pragma once

namespace lume::script {

// Stops and empties the 52 cell slots.
void ResetAnimationSlots();

}  // namespace lume::script

// The cell slots come with the scene driver; until then there is nothing to reset.
#include "script/animation.h"

namespace lume::script {

void ResetAnimationSlots() {}

}  // namespace lume::script

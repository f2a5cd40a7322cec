// The frame loop's state, and the one reset of every folder's state.
#include "app/app.h"
#include "app/debug_tools.h"
#include "gfx/gfx.h"
#include "save/save.h"
#include "screens/screens.h"
#include "script/script.h"
#include "sound/sound.h"

namespace lume::app {

FrameLoopState FrameLoop;

void FrameLoopState::reset() { *this = FrameLoopState{}; }

void ResetGameState() {
  core::ResetState();
  gfx::ResetState();
  sound::ResetState();
  save::ResetState();
  script::ResetState();
  screens::ResetState();
  FrameLoop.reset();
  DebugTools.reset();
}

}  // namespace lume::app

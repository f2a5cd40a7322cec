// Transitions the script steers frame by frame, from `ScreenCanvases` 1 (before) to
// `ScreenCanvases` 2 (after) on screen: the cross-fade "m" at a level the script grows, and the
// wipes "t", "v", "w" and "x", which the script starts once and then steps once a frame until
// their result switch becomes 1.
#include <algorithm>

#include "gfx/transition.h"
#include "script/bytecode.h"
#include "script/day_badge.h"
#include "script/operands.h"
#include "script/scene_canvases.h"

namespace lume::script {
namespace {

using scene::After;
using scene::Before;

// A wipe call: the result goes into the switch, a finished (or skipped) wipe's picture becomes
// the scene, and the call of a step meant to be shown ends the frame. In `SkipMode` such a call
// does not draw the wipe: the screen turns black and the wipe counts as finished.
template <typename Primitive>
void WipeCall(int32_t resultSwitch, bool endsFrame, Primitive primitive) {
  int32_t result;
  if (endsFrame && Interpreter.SkipMode) {
    gfx::Fill(scene::Screen(), 0, 0, 0, 0, 0, 0, 0);
    result = 1;
  } else {
    result = primitive();
  }
  SetSwitch(resultSwitch, result);
  if (result != 0) gfx::CopyPicture(scene::Screen(), scene::Composed());
  if (endsFrame) scene::EndFrame();
}

}  // namespace

// "k": before = the shown picture, after = the scene.
void CrossFadeBegin(const Operands&) {
  Interpreter.AnimationEnabled = 0;
  gfx::CopyPicture(scene::Screen(), Before());
  gfx::CopyPicture(scene::Composed(), After());
}

// "l": after = the scene; before keeps what "4" or an earlier instruction put there.
void CrossFadeKeep(const Operands&) {
  Interpreter.AnimationEnabled = 0;
  gfx::CopyPicture(scene::Composed(), After());
}

// "m" (level): one step of the cross-fade. In `SkipMode` it goes to the end at once, and a
// level read from a switch sets that switch to 256 so that the script's own loop ends. The
// switch watch hears of `LastSwitchIndex` once: from the switch setter when the step wrote it.
void CrossFadeStep(const Operands& ops) {
  int32_t level = ops.value[0];
  bool notified = false;
  if (Interpreter.SkipMode) {
    level = 256;
    if (Interpreter.LastOperandKind == 1) {
      SetSwitch(Interpreter.LastSwitchIndex, 256);
      notified = true;
    }
  }
  level = std::clamp(level, 0, 256);
  gfx::CrossFade(scene::Screen(), Before(), After(), level, 0, 0, 0, 0);
  // While `FadeBadge` is set (a sprite run just before asked for it) each step shows the day
  // badge; the step at the end clears it.
  if (Scene.FadeBadge) {
    DrawDayBadge(false);
    if (level == 256) Scene.FadeBadge = 0;
  }
  if (!notified) NotifySwitchChanged(Interpreter.LastSwitchIndex);
}

// "t" (switch, a, b, c): blinds in bands of columns; a of 0 or -1 steps, c = -1 ends the frame.
void BlindsColumns(const Operands& ops) {
  const auto& v = ops.value;
  WipeCall(v[0], v[3] == -1, [&] { return gfx::BlindsVertical(scene::Screen(), Before(), After(), v[1], v[2], v[3]); });
}

// "v" (switch, a, b, c): blinds in bands of rows; a of 0 or -1 steps, b = -1 ends the frame.
void BlindsRows(const Operands& ops) {
  const auto& v = ops.value;
  WipeCall(v[0], v[2] == -1,
           [&] { return gfx::BlindsHorizontal(scene::Screen(), Before(), After(), v[1], v[2], v[3]); });
}

// "w" (switch, speed): a horizontal sweep shaped by `LayerCanvases` 10; speed 0 steps and ends the frame.
void MaskWipeH(const Operands& ops) {
  const auto& v = ops.value;
  WipeCall(v[0], v[1] == 0,
           [&] { return gfx::MaskWipeHorizontal(scene::Screen(), Before(), After(), scene::WipeShape(), v[1]); });
}

// "x" (switch, speed): a vertical sweep shaped by `LayerCanvases` 10; speed 0 steps and ends the frame.
void MaskWipeV(const Operands& ops) {
  const auto& v = ops.value;
  WipeCall(v[0], v[1] == 0,
           [&] { return gfx::MaskWipeVertical(scene::Screen(), Before(), After(), scene::WipeShape(), v[1]); });
}

}  // namespace lume::script

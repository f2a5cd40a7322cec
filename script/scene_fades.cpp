// The timed fades (operands interval, step, x, y, w, h; a w or h of 0 is the whole screen):
// 0x06 from `ScreenCanvases` 1 to the scene (`WaitState` 4), 0x07 from the shown picture to the
// fill colour (5), "6" from the shown picture to the scene (6). Each step cross-fades the
// rectangle at the current level and then grows the level: above 256 the fade is complete
// (the picture of that step stays), exactly 256 draws the end picture whole in one more step.
#include "script/operands.h"
#include "script/scene_canvases.h"

namespace lume::script {
namespace {

using scene::Before;
using scene::Composed;
using scene::Snapshot;

void StartFade(const Operands& ops, int32_t waitState) {
  const auto& v = ops.value;
  Scene.Fade = {0, v[1], v[0], v[2], v[3], v[4], v[5]};
  Interpreter.WaitState = waitState;
}

// One step from A (level 0) to B (level 256): 1 while the fade runs on.
int StepFade(const gfx::Canvas& a, const gfx::Canvas& b) {
  FadeProgress& fade = Scene.Fade;
  scene::WaitTicksBeforeNextStep(fade.Interval);
  if (FadeNeverEnds(fade.Step)) fade.Level = 256;
  gfx::CrossFade(scene::Screen(), a, b, fade.Level, fade.X, fade.Y, fade.Width, fade.Height);
  if (FadeNeverEnds(fade.Step)) return 0;
  int64_t grown = static_cast<int64_t>(fade.Level) + fade.Step;
  if (grown > 256) return 0;
  fade.Level = static_cast<int32_t>(grown);
  return 1;
}

}  // namespace

// 0x06: from the picture before (often the fill colour) to the scene.
void FadeInScene(const Operands& ops) { StartFade(ops, wait::FadeInScene); }

// 0x07: from the shown picture to the fill colour.
void FadeToFill(const Operands& ops) {
  gfx::CopyPicture(scene::Screen(), Snapshot());
  StartFade(ops, wait::FadeToFill);
  Interpreter.RememberedSpeaker = -1;
}

// "6": from the shown picture to the scene.
void FadeToScene(const Operands& ops) {
  gfx::CopyPicture(scene::Screen(), Snapshot());
  StartFade(ops, wait::FadeToScene);
}

void StartFadeToFill(int32_t step, int32_t interval) {
  gfx::CopyPicture(scene::Screen(), Snapshot());
  Scene.Fade.Level = 0;
  Scene.Fade.Step = step;
  Scene.Fade.Interval = interval;
  Interpreter.WaitState = wait::FadeToFill;
}

int StepFadeFromFill() { return StepFade(Before(), Composed()); }

// Once the screen shows the fill colour, the scene is cleared to it too.
int StepFadeToFill() {
  if (StepFade(Snapshot(), Before())) return 1;
  scene::FillSceneWithFillColour();
  return 0;
}

int StepFadeToScene() { return StepFade(Snapshot(), Composed()); }

}  // namespace lume::script

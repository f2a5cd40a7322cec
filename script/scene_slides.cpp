// Slides (operands direction byte, speed, interval): "C" pushes the shown picture out while the
// scene comes in behind it from the other side (`WaitState` 7), "D" pushes it out and leaves
// black behind (8). The direction is the one the pictures move in. The snapshot of the shown
// picture moves p pixels a step further, p growing by the speed up to the full extent (600 for
// down and up, 800 for left and right); the step after it got there shows the end picture and
// completes.
#include <algorithm>

#include "script/operands.h"
#include "script/scene_canvases.h"

namespace lume::script {
namespace {

constexpr int32_t Down = 0x64, Left = 0x6C, Right = 0x72, Up = 0x75;
constexpr int32_t Width = platform::PictureWidth, Height = platform::PictureHeight;

void StartSlide(const Operands& ops, int32_t waitState) {
  gfx::CopyPicture(scene::Screen(), scene::Snapshot());
  Scene.Slide = {ops.value[0], ops.value[1], ops.value[2], 0};
  Interpreter.WaitState = waitState;
}

int32_t FullExtent(int32_t direction) { return direction == Down || direction == Up ? Height : Width; }

// The strip of p pixels the snapshot uncovered, at (x, y, w, h) of the screen: "C" shows the
// scene's edge that enters first (`sceneX`, `sceneY` of the scene), "D" black.
void DrawStrip(bool sceneComesIn, int32_t sceneX, int32_t sceneY, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (sceneComesIn) {
    gfx::Blit(scene::Composed(), scene::Screen(), sceneX, sceneY, w, h, x, y);
  } else {
    gfx::Fill(scene::Screen(), 0, 0, 0, x, y, w, h);
  }
}

// The frame for p, 0 <= p < the full extent. At p = 0 only the snapshot is drawn.
void DrawSlideFrame(bool sceneComesIn, int32_t direction, int32_t p) {
  const gfx::Canvas& snapshot = scene::Snapshot();
  gfx::Canvas& screen = scene::Screen();
  switch (direction) {
    case Down:
      gfx::Blit(snapshot, screen, 0, 0, Width, Height - p, 0, p);
      if (p > 0) DrawStrip(sceneComesIn, 0, Height - p, 0, 0, Width, p);
      break;
    case Up:
      gfx::Blit(snapshot, screen, 0, p, Width, Height - p, 0, 0);
      if (p > 0) DrawStrip(sceneComesIn, 0, 0, 0, Height - p, Width, p);
      break;
    case Right:
      gfx::Blit(snapshot, screen, 0, 0, Width - p, Height, p, 0);
      if (p > 0) DrawStrip(sceneComesIn, Width - p, 0, 0, 0, p, Height);
      break;
    case Left:
      gfx::Blit(snapshot, screen, p, 0, Width - p, Height, 0, 0);
      if (p > 0) DrawStrip(sceneComesIn, 0, 0, Width - p, 0, p, Height);
      break;
  }
}

void DrawEndPicture(bool sceneComesIn) {
  if (sceneComesIn) {
    gfx::CopyPicture(scene::Composed(), scene::Screen());
  } else {
    gfx::Fill(scene::Screen(), 0, 0, 0, 0, 0, Width, Height);
  }
}

int StepSlide(bool sceneComesIn) {
  SlideProgress& slide = Scene.Slide;
  scene::WaitTicksBeforeNextStep(slide.Interval);
  if (SlideNeverEnds(slide.Direction, slide.Speed)) {
    DrawEndPicture(sceneComesIn);
    return 0;
  }
  const int32_t extent = FullExtent(slide.Direction);
  if (slide.Pixels >= extent) {
    DrawEndPicture(sceneComesIn);
    return 0;
  }
  DrawSlideFrame(sceneComesIn, slide.Direction, slide.Pixels);
  slide.Pixels = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(slide.Pixels) + slide.Speed, extent));
  return 1;
}

}  // namespace

void SlideIn(const Operands& ops) { StartSlide(ops, wait::SlideIn); }

void SlideOut(const Operands& ops) {
  StartSlide(ops, wait::SlideOut);
  Interpreter.RememberedSpeaker = -1;
}

int StepSlideIn() { return StepSlide(true); }
int StepSlideOut() { return StepSlide(false); }

}  // namespace lume::script

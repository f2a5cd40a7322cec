// Sprites: layers drawn with their key over the stage (`ScreenCanvases` 4, the scene without
// sprites), in the draw order, fading and moving in ("q") or out ("r") over a number of steps
// once "s" runs them.
#include <algorithm>

#include "script/cells.h"
#include "script/day_badge.h"
#include "script/message.h"
#include "script/operands.h"
#include "script/scene_canvases.h"
#include "script/wrapping_arithmetic.h"

namespace lume::script {
namespace {

using scene::Composed;
using scene::Screen;
using scene::Stage;

void RebuildDrawOrder() {
  Scene.DrawOrderCount = 0;
  for (int32_t depth = 0; depth < StageDepths; ++depth) {
    for (int32_t layer = 0; layer < LayerCount; ++layer) {
      if (Scene.Sprites[layer].Depth == depth) Scene.DrawOrder[Scene.DrawOrderCount++] = layer;
    }
  }
}

void RememberPlacement(int32_t layer) {
  const SpriteRecord& s = Scene.Sprites[layer];
  Scene.Placements[layer] = {PlacementKindKeyed, s.SourceX, s.SourceY, s.SourceWidth, s.SourceHeight,
                             s.X,                s.Y,       s.KeyRed,  s.KeyGreen,    s.KeyBlue};
}

// The layer's source rectangle at its position, keyed and blended at alpha; remembered as the
// layer's placement.
void DrawSprite(int32_t layer, gfx::Canvas& target, int32_t alpha) {
  const SpriteRecord& s = Scene.Sprites[layer];
  gfx::BlitAlphaKeyed(gfx::LayerCanvas(layer), target, alpha, s.SourceX, s.SourceY, s.SourceWidth, s.SourceHeight,
                      s.X, s.Y, scene::LowByte(s.KeyRed), scene::LowByte(s.KeyGreen), scene::LowByte(s.KeyBlue));
  RememberPlacement(layer);
}

// The message window's area, from one canvas to the same place of another.
void CopyWindowArea(const gfx::Canvas& from, gfx::Canvas& to) {
  gfx::Blit(from, to, WindowX, WindowY, WindowWidth, WindowHeight, WindowX, WindowY);
}

void Move(SpriteRecord& s) {
  s.X = WrappingAdd(s.X, s.MotionX);
  s.Y = WrappingAdd(s.Y, s.MotionY);
  s.Counter = WrappingAdd(s.Counter, 1);
}

// The sprites' fades and moves end at once: the scene is the stage with every sprite that is
// fading in or shown, at its final place. Nothing goes on screen until a later instruction.
void DrawAtOnce() {
  gfx::CopyPicture(Stage(), Composed());
  for (int32_t i = 0; i < Scene.DrawOrderCount; ++i) {
    int32_t layer = Scene.DrawOrder[i];
    SpriteRecord& s = Scene.Sprites[layer];
    if (s.State == 1) s.State = 3;
    if (s.State == 2) {
      s.State = 0;
      RememberPlacement(layer);
    } else if (s.State == 3) {
      DrawSprite(layer, Composed(), 256);
    }
  }
}

}  // namespace

// "o": every sprite leaves the stage and every cell slot is cleared; the scene becomes the stage.
void HideSprites(const Operands&) {
  for (SpriteRecord& s : Scene.Sprites) {
    s.Depth = -1;
    s.State = 0;
  }
  ClearAllCellSlots();
  gfx::CopyPicture(Composed(), Stage());
}

// "p" (character, layer, depth, key red, green, blue, sx, sy, w, h). A key red of -1 keeps the
// key and the source rectangle the sprite has.
void SpriteSetup(const Operands& ops) {
  const auto& v = ops.value;
  if (!scene::IsLayer(v[1])) return;
  SpriteRecord& s = Scene.Sprites[v[1]];
  s.Character = v[0];
  s.Depth = v[2];
  if (v[3] == -1) return;
  s.KeyRed = v[3];
  s.KeyGreen = v[4];
  s.KeyBlue = v[5];
  s.SourceX = v[6];
  s.SourceY = v[7];
  s.SourceWidth = v[8];
  s.SourceHeight = v[9];
}

// "q" (layer, x, y, steps, dx, dy): the sprite fades in and arrives at (x, y) after its steps.
void SpriteFadeIn(const Operands& ops) {
  const auto& v = ops.value;
  if (!scene::IsLayer(v[0])) return;
  SpriteRecord& s = Scene.Sprites[v[0]];
  s.State = 1;
  s.Counter = 0;
  s.X = v[1];
  s.Y = v[2];
  s.Steps = UsableSpriteSteps(v[3]);
  s.MotionX = v[4];
  s.MotionY = v[5];
}

// "r" (layer, steps, dx, dy): the sprite fades out from where it is.
void SpriteFadeOut(const Operands& ops) {
  const auto& v = ops.value;
  if (!scene::IsLayer(v[0])) return;
  SpriteRecord& s = Scene.Sprites[v[0]];
  s.State = 2;
  s.Counter = 0;
  s.Steps = UsableSpriteSteps(v[1]);
  s.MotionX = v[2];
  s.MotionY = v[3];
}

// "s" (interval): runs the fades and moves, at once with an interval of 0 (into the scene only)
// or a step every `interval` ticks (`WaitState` 12). A sprite fading in starts its steps x its
// motion before its place; in `SkipMode` it appears there in one step.
void SpriteRun(const Operands& ops) {
  Interpreter.AnimationEnabled = 0;
  RebuildDrawOrder();
  Scene.SpriteInterval = ops.value[0];
  for (SpriteRecord& s : Scene.Sprites) {
    if (s.State != 1) continue;
    if (Interpreter.SkipMode) {
      s.MotionX = s.MotionY = 0;
      s.Counter = 0;
      s.Steps = 1;
    } else {
      s.X = WrappingSub(s.X, WrappingMul(s.Steps, s.MotionX));
      s.Y = WrappingSub(s.Y, WrappingMul(s.Steps, s.MotionY));
    }
  }
  if (Scene.SpriteInterval == 0) {
    DrawAtOnce();
  } else {
    Interpreter.WaitState = wait::Sprites;
  }
}

bool SpriteRunAskedForBadge() { return Interpreter.PreviousOpcode == 0x73 && Scene.SpriteInterval == 0; }

int StepSprites() {
  scene::WaitTicksBeforeNextStep(Scene.SpriteInterval);
  gfx::CopyPicture(Stage(), Screen());
  bool running = false;
  for (int32_t i = 0; i < Scene.DrawOrderCount; ++i) {
    int32_t layer = Scene.DrawOrder[i];
    SpriteRecord& s = Scene.Sprites[layer];
    const int64_t steps = UsableSpriteSteps(s.Steps);
    int64_t alpha;
    if (s.State == 1) {
      Move(s);
      alpha = std::min<int64_t>(static_cast<int64_t>(s.Counter) * 256 / steps, 256);
      if (alpha >= 256 || s.Counter >= steps) {
        s.State = 3;
      } else {
        running = true;
      }
    } else if (s.State == 2) {
      Move(s);
      alpha = std::max<int64_t>(256 - static_cast<int64_t>(s.Counter) * 256 / steps, 0);
      if (alpha <= 0 || s.Counter >= steps) {
        s.State = 0;
      } else {
        running = true;
      }
    } else if (s.State == 3) {
      alpha = 256;
    } else {
      continue;
    }
    DrawSprite(layer, Screen(), static_cast<int32_t>(alpha));
  }
  if (!running) {
    gfx::CopyPicture(Screen(), Composed());
    Interpreter.AnimationEnabled = 1;
  }
  DrawDayBadge(false);
  return running ? 1 : 0;
}

void RedrawSprites() {
  const bool messageShown = Interpreter.WaitState == wait::Message;
  if (messageShown) CopyWindowArea(Screen(), scene::MenuBackground());
  gfx::CopyPicture(Stage(), Screen());
  for (int32_t i = 0; i < Scene.DrawOrderCount; ++i) {
    int32_t layer = Scene.DrawOrder[i];
    if (Scene.Sprites[layer].State == 3) DrawSprite(layer, Screen(), 256);
  }
  gfx::CopyPicture(Screen(), Composed());
  if (messageShown) CopyWindowArea(scene::MenuBackground(), Screen());
  DrawDayBadge(false);
}

void RestartSpritesAfterRestore() {
  RebuildDrawOrder();
  for (SpriteRecord& s : Scene.Sprites) {
    if (s.State != 1) continue;
    s.Steps = 1;
    s.Counter = 0;
    s.MotionX = s.MotionY = 0;
  }
  Scene.SpriteInterval = 0;
  StepSprites();
}

}  // namespace lume::script

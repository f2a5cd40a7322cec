// What the scene's instructions share (local to script/): the canvases by their roles, the
// layer check, and the frame's end and wait.
#pragma once

#include <cstdint>

#include "core/core.h"
#include "gfx/blit.h"
#include "gfx/canvas.h"
#include "script/interpreter.h"
#include "script/scene.h"
#include "script/guards.h"

namespace lume::script::scene {

inline gfx::Canvas& Screen() { return gfx::MainCanvas(); }
inline gfx::Canvas& MenuBackground() { return gfx::ScreenCanvas(0); }
inline gfx::Canvas& Before() { return gfx::ScreenCanvas(1); }
inline gfx::Canvas& After() { return gfx::ScreenCanvas(2); }
inline gfx::Canvas& Composed() { return gfx::ScreenCanvas(3); }
inline gfx::Canvas& Stage() { return gfx::ScreenCanvas(4); }
inline gfx::Canvas& Snapshot() { return gfx::ScreenCanvas(5); }
// The layer that shapes the mask wipes.
inline gfx::Canvas& WipeShape() { return gfx::LayerCanvas(10); }

// A layer number outside 0..12 names no layer: the instruction draws and records nothing.
inline bool IsLayer(int32_t layer) { return layer >= 0 && layer < LayerCount; }

// Colour operands count with their low byte.
inline uint8_t LowByte(int32_t value) { return static_cast<uint8_t>(value); }

inline void EndFrame() {
  if (Interpreter.EndOfFrame == FrameEnd::None) Interpreter.EndOfFrame = FrameEnd::Frame;
}

// The next step of a transition runs `interval` ticks later (at the earliest on the next tick).
inline void WaitTicksBeforeNextStep(int32_t interval) { core::Ticks.WaitCountdown = WaitableTicks(interval); }

// The scene cleared to the fill colour (after a fade or mosaic to that colour).
inline void FillSceneWithFillColour() {
  const auto& c = Scene.FillColour;
  gfx::Fill(Composed(), LowByte(c[0]), LowByte(c[1]), LowByte(c[2]), 0, 0, 0, 0);
}

}  // namespace lume::script::scene

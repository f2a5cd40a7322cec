// Mosaics (the tint colour given blue, green, red): ";" lets the scene emerge from the solid
// colour while the blocks shrink to single pixels (`WaitState` 9); "<" breaks the shown picture
// into growing blocks that dissolve into the colour (10). The weight of the picture against
// the colour follows the block size from one end size to the other.
#include <algorithm>

#include "script/operands.h"
#include "script/scene_canvases.h"

namespace lume::script {
namespace {

void StartMosaic(int32_t start, int32_t end, const Operands& ops) {
  const auto& v = ops.value;
  Scene.Mosaic = {start, end, MosaicStep(v[1], start, end), v[2], v[3], v[4], v[5], start};
}

void DrawMosaic(const gfx::Canvas& source, int32_t weight) {
  const MosaicProgress& m = Scene.Mosaic;
  gfx::MosaicTint(scene::Screen(), source, m.BlockSize, weight, scene::LowByte(m.Blue), scene::LowByte(m.Green),
                  scene::LowByte(m.Red), 0, 0);
}

}  // namespace

// ";" (start size, step, interval, blue, green, red): blocks from the start size down to 1.
void MosaicIn(const Operands& ops) {
  StartMosaic(MosaicInStart(ops.value[0]), 1, ops);
  Interpreter.WaitState = wait::MosaicIn;
}

// "<" (end size, step, interval, blue, green, red): blocks from 2 up to the end size.
void MosaicOut(const Operands& ops) {
  gfx::CopyPicture(scene::Screen(), scene::Snapshot());
  StartMosaic(2, MosaicOutEnd(ops.value[0]), ops);
  Interpreter.WaitState = wait::MosaicOut;
  Interpreter.RememberedSpeaker = -1;
}

int StepMosaicIn() {
  MosaicProgress& m = Scene.Mosaic;
  int64_t c = m.BlockSize, s = m.StartSize, e = m.EndSize;
  int64_t weight = c == e ? 256 : std::min<int64_t>((s - c) * 256 / (s - e), 256);
  scene::WaitTicksBeforeNextStep(m.Interval);
  DrawMosaic(scene::Composed(), static_cast<int32_t>(weight));
  if (c == e) return 0;
  m.BlockSize = static_cast<int32_t>(std::max<int64_t>(c - m.Step, e));
  return 1;
}

// Once the screen shows the colour, the scene is cleared to the fill colour.
int StepMosaicOut() {
  MosaicProgress& m = Scene.Mosaic;
  int64_t c = m.BlockSize, s = m.StartSize, e = m.EndSize;
  int64_t weight = c == e ? 0 : std::max<int64_t>(256 - (c - s) * 256 / (e - s), 0);
  scene::WaitTicksBeforeNextStep(m.Interval);
  DrawMosaic(scene::Snapshot(), static_cast<int32_t>(weight));
  if (c == e) {
    scene::FillSceneWithFillColour();
    return 0;
  }
  m.BlockSize = static_cast<int32_t>(std::min<int64_t>(c + m.Step, e));
  return 1;
}

}  // namespace lume::script

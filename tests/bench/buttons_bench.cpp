// One update of the button table with the thirteen buttons of the control bar and a cursor that
// does not move, after the first update drew them: the cost of every step while a page waits.
// The cursor rests on the history-back button (it stays hovered) or beside the bar. Compare with
// Composition/Memcpy1440000 (memcpy of one 800 x 600 frame) of the same run.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "core/core.h"
#include "gfx/blit.h"
#include "screens/button_geometry.h"
#include "screens/buttons.h"

namespace lume::screens {
namespace {

// The screen, and a parts sheet whose control-bar pictures are four rows of solid colour over
// the green key, as the sample's sheet has them.
void SetUpBar() {
  app::ResetGameState();
  gfx::MainCanvas().Create(800, 600);
  gfx::Canvas& sheet = gfx::PartsCanvas();
  sheet.Create(800, 600);
  gfx::Fill(sheet, 0, 255, 0, 0, 0, 800, 600);
  for (int state = 0; state < 4; ++state) {
    gfx::Fill(sheet, static_cast<uint8_t>(60 + 40 * state), 40, 40, 2, 134 + 32 * state, 412, 28);
  }
  ClearButtons();
  for (int32_t i = 0; i < 10; ++i) AddButton(geometry::ControlBar + i, LayerBackground);
  AddButton(geometry::SkipOff, LayerBackground);
  AddButton(geometry::AutoOff, LayerBackground);
  AddButton(geometry::GaugeHidden, LayerBackground);
}

void StillCursor(benchmark::State& state) {
  SetUpBar();
  const bool onButton = state.range(0) != 0;
  core::Input.CursorX = onButton ? 436 : 300;
  core::Input.CursorY = onButton ? 479 : 400;
  UpdateButtons();  // draws every button once
  for (auto _ : state) {
    benchmark::DoNotOptimize(UpdateButtons());
    benchmark::ClobberMemory();
  }
  if (ButtonTable.Records[0].drawnState != (onButton ? Hover : Normal)) state.SkipWithError("the cursor is not where meant");
  gfx::DestroyCanvasSet();
}
BENCHMARK(StillCursor)->Name("Buttons/ControlBarUpdateStillCursor")->ArgName("onButton")->Arg(1)->Arg(0);

}  // namespace
}  // namespace lume::screens

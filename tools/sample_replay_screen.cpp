// The event replay list's background "sys\ivent_BG.TIc" (800 x 600, a ".tic" file scrambled with
// the default key): the dusk scenery of the other screens with the caption between the two
// switches (y 80..143) and the panel the twenty rows stand on (x 96..383 and 416..703, y 186..497),
// plain where the rows go, since the screen restores them from here. The tabs cover the top
// 80 rows and the back button stands on the hills below the panel.
#include "tools/sample_replay_screen.h"

#include <string>
#include <vector>

#include "gfx/tic_format.h"
#include "tools/sample_scenery.h"

namespace lume::tools {
namespace {

constexpr int32_t PanelLeft = 80;
constexpr int32_t PanelTop = 172;
constexpr int32_t PanelWidth = 640;
constexpr int32_t PanelHeight = 340;

bool InPanel(int32_t x, int32_t y) {
  return x >= PanelLeft && x < PanelLeft + PanelWidth && y >= PanelTop && y < PanelTop + PanelHeight;
}

}  // namespace

bool WriteSampleReplayScreen(SampleWriter& writer) {
  const char* const name = "sys/ivent_BG.TIc";
  Painter p(800, 600);
  // No star falls behind the panel, which stays plain where the rows go.
  DuskScenery(p, 51, 607, InPanel);
  DarkPanel(p, PanelLeft, PanelTop, PanelWidth, PanelHeight, 0.64);
  // The caption between the switches, a lozenge on either side.
  const Colour gold{255, 236, 160};
  std::vector<FontLabel> labels = {{288, 88, 224, 48, "回想", gold, LabelShadow, LabelFont::Medium}};
  for (int32_t x : {352, 448}) p.Lozenge(x, 112, 3, gold);
  std::string error;
  if (!DrawFontLabels(p.Picture(), labels, error)) return writer.Refuse(name, error);
  return writer.Write(name, gfx::WriteTic(platform::EncodeBitmap(p.Picture()), gfx::DefaultTicKey));
}

}  // namespace lume::tools

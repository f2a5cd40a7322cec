// The graphics' process-wide state: the canvas set, the window tint, the `.tic` key, the state
// of a running wipe and the two fonts.
#include "gfx/gfx.h"
#include "gfx/text_fonts.h"

namespace lume::gfx {
namespace {
CanvasSet g_canvases;
text::TextFontSet g_fonts;
}  // namespace

WindowTintSettings WindowTint;
TicKeySetting TicKey;
TransitionStateRecord TransitionState;

CanvasSet& Canvases() { return g_canvases; }
text::TextFontSet& text::TextFonts() { return g_fonts; }

void ResetState() {
  g_canvases = CanvasSet{};
  WindowTint.reset();
  TicKey.reset();
  TransitionState.reset();
}

}  // namespace lume::gfx

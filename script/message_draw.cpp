// Drawing the message window on `MainCanvas`.
#include "gfx/gfx.h"
#include "screens/buttons.h"
#include "script/colour_settings.h"
#include "script/message.h"

namespace lume::script {

void RestoreWindowArea() {
  gfx::Blit(gfx::ScreenCanvas(3), gfx::MainCanvas(), WindowX, WindowY, WindowWidth, WindowHeight, WindowX, WindowY);
}

// The window's picture covers the control bar's buttons, so every button is drawn again by the
// bar's next update.
void DrawWindowFrame() {
  gfx::BlitKeyedTinted(gfx::PartsCanvas(), gfx::MainCanvas(), 0, 0, WindowWidth, WindowHeight, WindowX, WindowY, 0,
                       255, 0);
  screens::RedrawAllButtons();
}

void DrawWindow() {
  DrawWindowFrame();
  gfx::DrawGridTextMedium(SpeakerX, SpeakerY, MessageWindow.Speaker.data(), ColourSettings.ColourRef(2),
                          ColourSettings.ShadowColour());
}

}  // namespace lume::script

// Composition into the scene (`ScreenCanvases` 3) from the layers, the fill colour, the window
// tint, and showing the scene. None of these ends the frame except "5".
#include <string>

#include "gfx/picture_load.h"
#include "script/bytecode.h"
#include "script/cells.h"
#include "script/operands.h"
#include "script/scene_canvases.h"

namespace lume::script {

using scene::Composed;
using scene::IsLayer;
using scene::LowByte;

// ":" (layer, file). The layer's four cell slots are cleared and its sprite hidden; the name is
// kept for a save game. A picture that
// cannot be loaded leaves the canvas as the loader leaves it.
void LoadLayer(const Operands& ops) {
  int32_t layer = ops.value[0];
  if (!IsLayer(layer)) return;
  ClearLayerCellSlots(layer);
  Scene.Sprites[layer].State = 0;
  auto& name = Scene.LayerFileNames[layer];
  size_t length = CopyText(name, ops.text[0]);
  gfx::LoadFile(gfx::LayerCanvas(layer), std::string(name.data(), length));
}

// "7" (layer, dx, dy, sx, sy, w, h). Drawing layer 0 this way forgets the remembered speaker.
void LayerBlit(const Operands& ops) {
  const auto& v = ops.value;
  if (!IsLayer(v[0])) return;
  gfx::Blit(gfx::LayerCanvas(v[0]), Composed(), v[3], v[4], v[5], v[6], v[1], v[2]);
  if (v[0] == 0) Interpreter.RememberedSpeaker = -1;
}

// "8" (layer, red, green, blue, dx, dy, sx, sy, w, h): a keyed copy, remembered as the layer's
// placement.
void LayerBlitKeyed(const Operands& ops) {
  const auto& v = ops.value;
  if (!IsLayer(v[0])) return;
  gfx::BlitKeyed(gfx::LayerCanvas(v[0]), Composed(), v[6], v[7], v[8], v[9], v[4], v[5], LowByte(v[1]),
                 LowByte(v[2]), LowByte(v[3]));
  Scene.Placements[v[0]] = {PlacementKindKeyed, v[6], v[7], v[8], v[9], v[4], v[5], v[1], v[2], v[3]};
}

// "9" (layer, alpha, red, green, blue, dx, dy, sx, sy, w, h).
void LayerBlitAlpha(const Operands& ops) {
  const auto& v = ops.value;
  if (!IsLayer(v[0])) return;
  gfx::BlitAlphaKeyed(gfx::LayerCanvas(v[0]), Composed(), v[1], v[7], v[8], v[9], v[10], v[5], v[6], LowByte(v[2]),
                      LowByte(v[3]), LowByte(v[4]));
}

// ">" (layer, red, green, blue, dx, dy, sx, sy, w, h): marker-coloured pixels tint the scene.
void LayerBlitShadow(const Operands& ops) {
  const auto& v = ops.value;
  if (!IsLayer(v[0])) return;
  gfx::BlitKeyedTinted(gfx::LayerCanvas(v[0]), Composed(), v[6], v[7], v[8], v[9], v[4], v[5], LowByte(v[1]),
                       LowByte(v[2]), LowByte(v[3]));
}

// "h" (layer, sx, sy, sw, sh, dx, dy, dw, dh): a scaled copy; a source width or height of 0 is
// the whole layer. Drawing layer 0 this way forgets the remembered speaker.
void LayerStretch(const Operands& ops) {
  const auto& v = ops.value;
  if (!IsLayer(v[0])) return;
  gfx::LayerCanvas(v[0]).StretchTo(Composed(), v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
  if (v[0] == 0) Interpreter.RememberedSpeaker = -1;
}

// "j" (blue, green, red).
void FillScene(const Operands& ops) {
  gfx::Fill(Composed(), LowByte(ops.value[0]), LowByte(ops.value[1]), LowByte(ops.value[2]), 0, 0, 0, 0);
}

// "4" (blue, green, red): a new fill colour is painted over `ScreenCanvases` 1; the colour it
// already has leaves that canvas alone, whatever has been drawn into it since.
void SetFillColour(const Operands& ops) {
  std::array<int32_t, 3> colour = {ops.value[0], ops.value[1], ops.value[2]};
  if (colour == Scene.FillColour) return;
  Scene.FillColour = colour;
  gfx::Fill(scene::Before(), LowByte(colour[0]), LowByte(colour[1]), LowByte(colour[2]), 0, 0, 0, 0);
}

// "?" (marker red, green, blue, tint red, green, blue, level).
void SetShadow(const Operands& ops) {
  const auto& v = ops.value;
  gfx::WindowTint = {LowByte(v[0]), LowByte(v[1]), LowByte(v[2]), LowByte(v[3]), LowByte(v[4]), LowByte(v[5]),
                     LowByte(v[6])};
}

// "5": the scene goes on screen.
void ShowScene(const Operands&) { gfx::CopyPicture(Composed(), scene::Screen()); }

// "n": the picture on screen becomes the scene.
void SceneFromScreen(const Operands&) { gfx::CopyPicture(scene::Screen(), Composed()); }

}  // namespace lume::script

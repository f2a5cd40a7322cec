// The scene's part of a package load's reset.
#include "gfx/blit.h"
#include "gfx/canvas.h"
#include "platform/picture_size.h"
#include "script/scene.h"

namespace lume::script {

void ResetSceneOnPackageLoad() {
  for (auto& name : Scene.LayerFileNames) name.fill(0);
  Scene.FillColour = {0, 0, 0};
  gfx::Fill(gfx::ScreenCanvas(1), 0, 0, 0, 0, 0, platform::PictureWidth, platform::PictureHeight);
}

}  // namespace lume::script

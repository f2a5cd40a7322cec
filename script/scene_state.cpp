// The scene's state and the reset of a package load.
#include "gfx/blit.h"
#include "gfx/canvas.h"
#include "platform/picture_size.h"
#include "script/scene.h"

namespace lume::script {

SceneState Scene;

void SceneState::reset() { *this = SceneState{}; }

void ResetSceneOnPackageLoad() {
  for (auto& name : Scene.LayerFileNames) name.fill(0);
  Scene.FillColour = {0, 0, 0};
  gfx::Fill(gfx::ScreenCanvas(1), 0, 0, 0, 0, 0, platform::PictureWidth, platform::PictureHeight);
}

}  // namespace lume::script

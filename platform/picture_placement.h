// Where the 800 x 600 picture lies in a window of any size, and which game pixel a window pixel
// shows. The menu bar row (debug mode) keeps its own height at every scale; the picture fills the
// rest, its aspect kept, centred, so in a window of N times the picture every window pixel maps
// back to exactly one game pixel and every hit test stays exact.
#pragma once

#include "platform/platform.h"

namespace lume::platform {

// The picture's rectangle in an output of `outputWidth` x `outputHeight` pixels whose top
// `menuBarRow` pixels are the menu bar.
struct PicturePlacement {
  int x = 0;
  int y = 0;
  int width = PictureWidth;
  int height = PictureHeight;
};
PicturePlacement PlacePicture(int outputWidth, int outputHeight, int menuBarRow);

// The game pixel under output pixel (`x`, `y`); outside the picture, the point beyond its edge
// on the same line (negative or past 800 x 600), as the game's hit tests expect.
Point OutputToPicture(const PicturePlacement& placement, int x, int y);

}  // namespace lume::platform

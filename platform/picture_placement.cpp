#include "platform/picture_placement.h"

#include <algorithm>
#include <cstdint>

namespace lume::platform {
namespace {

// Division that rounds towards minus infinity, so points left of or above the picture map to
// negative game pixels instead of folding onto its first row or column.
int FloorDivide(int64_t numerator, int64_t denominator) {
  int64_t quotient = numerator / denominator;
  if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) --quotient;
  return static_cast<int>(quotient);
}

}  // namespace

PicturePlacement PlacePicture(int outputWidth, int outputHeight, int menuBarRow) {
  const int64_t areaWidth = std::max(outputWidth, 1);
  const int64_t areaHeight = std::max(outputHeight - menuBarRow, 1);
  PicturePlacement placement;
  if (areaWidth * PictureHeight <= areaHeight * PictureWidth) {
    placement.width = static_cast<int>(areaWidth);
    placement.height = static_cast<int>(std::max<int64_t>(1, areaWidth * PictureHeight / PictureWidth));
  } else {
    placement.height = static_cast<int>(areaHeight);
    placement.width = static_cast<int>(std::max<int64_t>(1, areaHeight * PictureWidth / PictureHeight));
  }
  placement.x = static_cast<int>(areaWidth - placement.width) / 2;
  placement.y = menuBarRow + static_cast<int>(areaHeight - placement.height) / 2;
  return placement;
}

Point OutputToPicture(const PicturePlacement& placement, int x, int y) {
  return Point{FloorDivide(int64_t{x - placement.x} * PictureWidth, placement.width),
               FloorDivide(int64_t{y - placement.y} * PictureHeight, placement.height)};
}

}  // namespace lume::platform

// Composition of pictures: clipped copies (plain, keyed, tinted, alpha), fills, cross-fades and
// the tinted mosaic. Every operation works on canvas memory directly; coordinates have (0, 0)
// at the top left. Colour keys are given red, green, blue; the solid colours of `Fill` and
// `MosaicTint` in memory order, blue, green, red. Blends divide by 256 with truncation. Each
// operation returns 1 when it drew and 0 when it drew nothing.
#pragma once

#include <cstdint>

#include "gfx/canvas.h"
#include "platform/picture_size.h"

namespace lume::gfx {

// The settings of `BlitKeyedTinted`, changed only by the script: source pixels of the marker
// colour are not drawn but pull the destination towards the tint colour, keeping `alpha` / 256
// of it. Initially the marker is (red 0, green 127, blue 0), the tint black and alpha 128, so a
// marked area shows the scene underneath at half brightness.
struct WindowTintSettings {
  uint8_t markerRed = 0;
  uint8_t markerGreen = 127;
  uint8_t markerBlue = 0;
  uint8_t tintRed = 0;
  uint8_t tintGreen = 0;
  uint8_t tintBlue = 0;
  uint8_t alpha = 128;
  void reset() { *this = WindowTintSettings{}; }
};
extern WindowTintSettings WindowTint;

// The copies take the rectangle (sx, sy, w, h) of `source` to (dx, dy) of `destination`. The
// rectangle is clipped first (w or h 0 means the whole source; the destination's right and
// bottom edges, then negative destination coordinates, then the source's right and bottom
// edges); an empty result returns 0. Source and destination may be the same canvas: rows go
// from the top down and pixels from left to right, each reading what earlier ones wrote.

// Plain copy.
int Blit(const Canvas& source, Canvas& destination, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx,
         int32_t dy);
// Copy of every pixel that differs from the key.
int BlitKeyed(const Canvas& source, Canvas& destination, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx,
              int32_t dy, uint8_t keyRed, uint8_t keyGreen, uint8_t keyBlue);
// Keyed copy in which pixels of the `WindowTint` marker colour tint the destination instead.
int BlitKeyedTinted(const Canvas& source, Canvas& destination, int32_t sx, int32_t sy, int32_t w, int32_t h,
                    int32_t dx, int32_t dy, uint8_t keyRed, uint8_t keyGreen, uint8_t keyBlue);
// Keyed copy blended into the destination with weight alpha (0..256) of the source. Alpha 0
// draws nothing and returns 0.
int BlitAlphaKeyed(const Canvas& source, Canvas& destination, int32_t alpha, int32_t sx, int32_t sy, int32_t w,
                   int32_t h, int32_t dx, int32_t dy, uint8_t keyRed, uint8_t keyGreen, uint8_t keyBlue);

// The whole picture (800 x 600) of `source` onto `destination`.
inline int CopyPicture(const Canvas& source, Canvas& destination) {
  return Blit(source, destination, 0, 0, platform::PictureWidth, platform::PictureHeight, 0, 0);
}

// Every pixel of the rectangle (w or h 0: the whole target) gets the colour.
int Fill(Canvas& target, uint8_t blue, uint8_t green, uint8_t red, int32_t x, int32_t y, int32_t w, int32_t h);

// For the rectangle (the same in all three canvases; w or h 0: the whole target): target = A at
// alpha 0, B at alpha 256, else (B * alpha + A * (256 - alpha)) / 256 per byte.
int CrossFade(Canvas& target, const Canvas& a, const Canvas& b, int32_t alpha, int32_t x, int32_t y, int32_t w,
              int32_t h);

// Pixelation mixed with a colour: the area (0, 0, w, h) (w or h 0: the whole target) is tiled
// from the top left with squares of block x block pixels, cut at the right and bottom; each
// square of the target becomes (average of the square in `source` * weight + colour * (256 -
// weight)) / 256 per byte.
int MosaicTint(Canvas& target, const Canvas& source, int32_t block, int32_t weight, uint8_t blue, uint8_t green,
               uint8_t red, int32_t w, int32_t h);

}  // namespace lume::gfx

// The 24-bit picture in memory and the set of 23 canvases the program works with.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace lume::gfx {

// The bitmap info header the canvas carries (40 bytes in files and save games).
struct BitmapInfoHeader {
  uint32_t size = 40;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t planes = 1;
  uint16_t bitCount = 24;
  uint32_t compression = 0;
  uint32_t sizeImage = 0;
  int32_t xPelsPerMeter = 0;
  int32_t yPelsPerMeter = 0;
  uint32_t clrUsed = 0;
  uint32_t clrImportant = 0;
};

// Three bytes per pixel (blue, green, red), rows bottom-up, `stride` bytes apart. The row of
// screen line y (0 = top) starts at Bits() + (height - 1 - y) * stride.
//
// The canvas counts its changes, so that a picture nobody drew on is not shown again: every way
// to its pixels that can write them (`Bits()` and `Row()` on a canvas that is not const, new
// pixel memory, releasing it, taking another canvas's picture) adds to `Changes()`. Readers use
// the const forms, which count nothing. The count of one canvas object only ever grows.
class Canvas {
 public:
  BitmapInfoHeader header;
  int32_t stride = 0;

  Canvas() = default;
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;

  // True while the canvas holds a picture (its pixel memory exists).
  bool HoldsPicture() const { return memory_ != nullptr; }
  int32_t Width() const { return header.width; }
  int32_t Height() const { return header.height; }
  // The pixel memory, null while the canvas holds no picture.
  uint8_t* Bits() {
    ++changes_;
    return bits_;
  }
  const uint8_t* Bits() const { return bits_; }
  // First byte of screen line y.
  uint8_t* Row(int32_t y) {
    ++changes_;
    return bits_ + static_cast<size_t>(header.height - 1 - y) * stride;
  }
  const uint8_t* Row(int32_t y) const { return bits_ + static_cast<size_t>(header.height - 1 - y) * stride; }
  // How many times the pixels may have been written; equal counts mean an unchanged picture.
  uint64_t Changes() const { return changes_; }

  // Frees the pixel memory. Header and stride keep their values; `Bits()` becomes null, so a
  // released canvas is never drawn from.
  void Release();
  // A black picture of width x height with the bitmap row stride. Returns 1, or 0 when the size
  // is absurd or the memory cannot be had.
  int Create(int32_t width, int32_t height);
  // Gives the canvas black pixel memory for a picture of the given size and stride, with the
  // header as the readers set it. Returns 1, or 0 when the size is absurd or the memory cannot
  // be had; the canvas is then unchanged.
  int Allocate(int32_t width, int32_t height, int32_t rowStride, uint32_t imageSize);
  // Scaled copy of the rectangle (sx, sy, sw, sh) of this canvas to (dx, dy, dw, dh) of
  // `destination`, each destination pixel the area-weighted average of the source pixels it
  // covers. A source width or height of 0 takes the whole canvas. Pixels outside either canvas
  // are clipped away (a destination pixel whose source lies wholly outside is left alone).
  // Returns 1 when the rectangles make sense and both canvases hold pictures, else 0.
  int StretchTo(Canvas& destination, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx, int32_t dy,
                int32_t dw, int32_t dh) const;

 private:
  uint8_t* bits_ = nullptr;
  uint64_t changes_ = 0;
  // Zeroed by the allocator: fresh pages need no clearing and take no memory until drawn on.
  struct FreeMemory {
    void operator()(uint8_t* memory) const;
  };
  std::unique_ptr<uint8_t, FreeMemory> memory_;
};

inline constexpr int ScreenCanvasCount = 8;
inline constexpr int LayerCanvasCount = 13;

struct CanvasSet {
  Canvas MainCanvas;
  Canvas PartsCanvas;
  std::array<Canvas, ScreenCanvasCount> ScreenCanvases;
  std::array<Canvas, LayerCanvasCount> LayerCanvases;
};

CanvasSet& Canvases();
inline Canvas& MainCanvas() { return Canvases().MainCanvas; }
inline Canvas& PartsCanvas() { return Canvases().PartsCanvas; }
inline Canvas& ScreenCanvas(int number) { return Canvases().ScreenCanvases[number]; }
inline Canvas& LayerCanvas(int number) { return Canvases().LayerCanvases[number]; }

// All 23 canvases empty.
void CreateCanvasSet();
// Releases MainCanvas, PartsCanvas, the screen canvases and the layer canvases, in that order.
void DestroyCanvasSet();

}  // namespace lume::gfx

#include "gfx/canvas.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/picture_decode.h"

namespace lume::gfx {

Canvas::Canvas(Canvas&& other) noexcept
    : header(other.header), stride(other.stride), bits_(other.bits_), changes_(other.changes_),
      memory_(std::move(other.memory_)) {
  other.bits_ = nullptr;
  ++other.changes_;
}

// The count goes on from this canvas's own, past the other's, so that it never comes back to a
// count this canvas was shown with.
Canvas& Canvas::operator=(Canvas&& other) noexcept {
  if (this == &other) return *this;
  header = other.header;
  stride = other.stride;
  bits_ = other.bits_;
  changes_ = std::max(changes_, other.changes_) + 1;
  memory_ = std::move(other.memory_);
  other.bits_ = nullptr;
  ++other.changes_;
  return *this;
}

void Canvas::FreeMemory::operator()(uint8_t* memory) const { std::free(memory); }

void Canvas::Release() {
  memory_.reset();
  bits_ = nullptr;
  ++changes_;
}

int Canvas::Allocate(int32_t width, int32_t height, int32_t rowStride, uint32_t imageSize) {
  if (width <= 0 || height <= 0 || rowStride <= 0) return 0;
  size_t bytes = static_cast<size_t>(rowStride) * static_cast<size_t>(height);
  // A new canvas is black. calloc hands out fresh pages already zero, so a canvas that is
  // never drawn on whole (most of the screen canvases until a transition uses them) costs no
  // resident memory for its untouched rows.
  std::unique_ptr<uint8_t, FreeMemory> memory(static_cast<uint8_t*>(std::calloc(bytes, 1)));
  if (!memory) return 0;
  memory_ = std::move(memory);
  header = BitmapInfoHeader{};
  header.width = width;
  header.height = height;
  header.sizeImage = imageSize;
  stride = rowStride;
  bits_ = memory_.get();
  ++changes_;
  return 1;
}

int Canvas::Create(int32_t width, int32_t height) {
  const int64_t rowStride = platform::RowStride(width);
  if (rowStride > INT32_MAX) return 0;
  return Allocate(width, height, static_cast<int32_t>(rowStride),
                  static_cast<uint32_t>(width) * static_cast<uint32_t>(height) * 3u);
}

void CreateCanvasSet() { Canvases() = CanvasSet{}; }

void DestroyCanvasSet() {
  CanvasSet& set = Canvases();
  set.MainCanvas.Release();
  set.PartsCanvas.Release();
  for (Canvas& canvas : set.ScreenCanvases) canvas.Release();
  for (Canvas& canvas : set.LayerCanvases) canvas.Release();
}

}  // namespace lume::gfx

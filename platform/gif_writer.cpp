/*
 * Encodes equal-sized 24-bit pictures as an animated GIF held in memory. Consecutive identical
 * pictures are merged into one stored frame with a longer delay. Each later frame keeps only the
 * box where it differs from the picture before it, with the unchanged pixels inside that box made
 * transparent. Every frame carries its own colour table.
 */
#include "platform/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace lume::platform {
namespace {

int WriteToMemory(GifFileType* gif, const GifByteType* bytes, int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + length);
  return length;
}

uint32_t ColourAt(const Picture24& picture, int32_t x, int32_t y) {
  const uint8_t* p = picture.Row(y) + x * 3;
  // Packs a pixel's blue, green and red bytes as 0xRRGGBB: blue 0x10, green 0x20 and red 0x30 give
  // 0x302010.
  return static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
}

bool SamePixels(const Picture24& a, const Picture24& b) { return a.bits == b.bits; }

// One frame as the file stores it: a box of the screen, its colour table and its pixels as
// indexes into that table.
struct StoredFrame {
  int32_t left = 0, top = 0, width = 0, height = 0;
  std::vector<GifColorType> colours;
  int transparent = NO_TRANSPARENT_COLOR;
  std::vector<GifByteType> pixels;
};

// The box of `frame` that differs from `before` (the whole frame without one), the unchanged
// pixels in it given the index after the frame's colours.
std::optional<StoredFrame> StoreFrame(const Picture24& frame, const Picture24* before) {
  StoredFrame stored{0, 0, frame.width, frame.height, {}, NO_TRANSPARENT_COLOR, {}};
  auto changed = [&](int32_t x, int32_t y) { return !before || ColourAt(frame, x, y) != ColourAt(*before, x, y); };
  if (before) {
    int32_t right = -1, bottom = -1;
    stored.left = frame.width;
    stored.top = frame.height;
    for (int32_t y = 0; y < frame.height; ++y) {
      for (int32_t x = 0; x < frame.width; ++x) {
        if (!changed(x, y)) continue;
        stored.left = std::min(stored.left, x);
        stored.top = std::min(stored.top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
    }
    // Only changed pixels widen the box: in a 320×240 frame where just (5,7) and (9,8) differ, the
    // box is left 5, top 7, width 5, height 2.
    stored.width = right - stored.left + 1;
    stored.height = bottom - stored.top + 1;
  }
  std::map<uint32_t, GifByteType> indexes;
  for (int32_t y = stored.top; y < stored.top + stored.height; ++y) {
    for (int32_t x = stored.left; x < stored.left + stored.width; ++x) {
      if (changed(x, y)) indexes.emplace(ColourAt(frame, x, y), 0);
    }
  }
  // More than 255 colours among the changed pixels refuse the frame, and with it the whole
  // animation.
  if (indexes.size() > 255) return std::nullopt;
  for (auto& [colour, index] : indexes) {
    index = static_cast<GifByteType>(stored.colours.size());
    stored.colours.push_back(GifColorType{static_cast<GifByteType>(colour >> 16),
                                          static_cast<GifByteType>(colour >> 8), static_cast<GifByteType>(colour)});
  }
  if (before) {
    // The transparent index is the one after the frame's colours and has a black entry.
    stored.transparent = static_cast<int>(stored.colours.size());
    stored.colours.push_back(GifColorType{0, 0, 0});
  }
  // A colour table holds a power of two of colours, two at least.
  size_t size = 2;
  while (size < stored.colours.size()) size *= 2;
  // Five colours plus the transparent one make 6 entries, which are padded to 8.
  stored.colours.resize(size, GifColorType{0, 0, 0});
  for (int32_t y = stored.top; y < stored.top + stored.height; ++y) {
    for (int32_t x = stored.left; x < stored.left + stored.width; ++x) {
      stored.pixels.push_back(changed(x, y) ? indexes[ColourAt(frame, x, y)]
                                            : static_cast<GifByteType>(stored.transparent));
    }
  }
  return stored;
}

bool PutFrame(GifFileType* gif, StoredFrame& stored, int delay) {
  // Frames are left in place when the next one is drawn, so the transparent pixels of a later box
  // show the earlier picture. The delay is in the GIF's hundredths of a second.
  GraphicsControlBlock control{DISPOSE_DO_NOT, false, delay, stored.transparent};
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) == GIF_ERROR) return false;
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(stored.colours.size()), stored.colours.data());
  if (!map) return false;
  bool ok = EGifPutImageDesc(gif, stored.left, stored.top, stored.width, stored.height, false, map) != GIF_ERROR;
  GifFreeMapObject(map);
  for (int32_t y = 0; ok && y < stored.height; ++y) {
    ok = EGifPutLine(gif, stored.pixels.data() + static_cast<size_t>(y) * stored.width, stored.width) != GIF_ERROR;
  }
  return ok;
}

}  // namespace

std::optional<std::vector<uint8_t>> EncodeGifAnimation(std::span<const Picture24> frames, int delay) {
  if (frames.empty()) return std::nullopt;
  for (const Picture24& frame : frames) {
    if (frame.width != frames[0].width || frame.height != frames[0].height) return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, WriteToMemory, &error);
  if (!gif) return std::nullopt;
  // Graphics control extensions need the GIF89 header.
  EGifSetGifVersion(gif, true);
  // There is no global colour table, because each frame brings its own.
  bool ok = EGifPutScreenDesc(gif, frames[0].width, frames[0].height, 8, 0, nullptr) != GIF_ERROR;
  for (size_t i = 0; ok && i < frames.size();) {
    size_t next = i + 1;
    while (next < frames.size() && SamePixels(frames[next], frames[i])) ++next;
    // With delay 4 and pictures A, A, A, B, A is stored once with delay 12 and B with delay 4. The
    // picture before a run has the same pixels as the previous stored frame, so the difference is
    // taken against what is on screen.
    std::optional<StoredFrame> stored = StoreFrame(frames[i], i > 0 ? &frames[i - 1] : nullptr);
    ok = stored && PutFrame(gif, *stored, delay * static_cast<int>(next - i));
    i = next;
  }
  // Closing writes the trailer and frees giflib's state; it happens on failure too, and a failure
  // to close discards the result.
  if (EGifCloseFile(gif, &error) == GIF_ERROR) ok = false;
  if (!ok) return std::nullopt;
  return bytes;
}

}  // namespace lume::platform

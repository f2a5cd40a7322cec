// Standard picture files (bitmap, JPEG, GIF, PNG) decoded from memory into 24-bit pictures in
// the canvas memory layout. Sizes are checked before anything is allocated and palette lookups
// never leave their table, so a damaged or hostile file is refused with a reason, never read
// or written past a buffer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lume::platform {

// Pictures wider or higher than this are refused rather than allocated.
inline constexpr int32_t MaxPictureSide = 16384;

// The bytes of one row of a 24-bit picture `width` pixels wide: three a pixel, rounded up to a
// multiple of 4, as bitmaps lay their rows out.
inline constexpr int64_t RowStride(int64_t width) { return (width * 3 + 3) / 4 * 4; }

// Three bytes per pixel (blue, green, red), rows bottom-up, `RowStride(width)` bytes apart: the
// memory of a canvas.
struct Picture24 {
  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;
  std::vector<uint8_t> bits;

  // Sizes the picture (black); false when a side is not 1..MaxPictureSide.
  bool Allocate(int32_t pictureWidth, int32_t pictureHeight);
  // First byte of screen line y (0 = top).
  uint8_t* Row(int32_t y) { return bits.data() + static_cast<size_t>(height - 1 - y) * stride; }
  const uint8_t* Row(int32_t y) const { return bits.data() + static_cast<size_t>(height - 1 - y) * stride; }
};

enum class PictureFormat { Unknown, Bitmap, Jpeg, Gif, Png };

// The format announced by the file's first bytes.
PictureFormat DetectPictureFormat(std::span<const uint8_t> bytes);

struct PictureDecodeResult {
  std::optional<Picture24> picture;
  std::string reason;  // why there is no picture
};

// Decodes a file of any of the four formats, chosen by its first bytes.
PictureDecodeResult DecodePicture(std::span<const uint8_t> bytes);
// Bitmap files: 1, 4 and 8 bits with palettes, RLE4 and RLE8, 16, 24 and 32 bits with and
// without bit fields, bottom-up and top-down.
PictureDecodeResult DecodeBitmap(std::span<const uint8_t> bytes);
// JPEG (baseline and progressive; grey, colour and CMYK).
PictureDecodeResult DecodeJpeg(std::span<const uint8_t> bytes);
// GIF: the first frame on the logical screen.
PictureDecodeResult DecodeGif(std::span<const uint8_t> bytes);
// PNG of any colour type and depth; transparency is dropped.
PictureDecodeResult DecodePng(std::span<const uint8_t> bytes);

// A 24-bit uncompressed bottom-up bitmap file of the picture (what the tools wrap).
std::vector<uint8_t> EncodeBitmap(const Picture24& picture);

}  // namespace lume::platform

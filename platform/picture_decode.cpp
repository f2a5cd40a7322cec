/*
 * Sizes 24-bit pictures and sends a file to its decoder by testing its signature bytes; a file
 * that matches none of the four formats yields no picture and a reason.
 */
#include "platform/picture_decode.h"

#include <cstring>

namespace lume::platform {

bool Picture24::Allocate(int32_t pictureWidth, int32_t pictureHeight) {
  // Rejects zero, negative or oversized sides before any memory is allocated.
  if (pictureWidth < 1 || pictureWidth > MaxPictureSide || pictureHeight < 1 || pictureHeight > MaxPictureSide) {
    return false;
  }
  width = pictureWidth;
  height = pictureHeight;
  stride = static_cast<int32_t>(RowStride(width));
  // assign zero-fills, so a fresh picture is black; for example, width 5 gives stride RowStride(5)
  // = 16 bytes.
  bits.assign(static_cast<size_t>(stride) * static_cast<size_t>(height), 0);
  return true;
}

PictureFormat DetectPictureFormat(std::span<const uint8_t> bytes) {
  static const uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // Signatures are tested shortest first, each only when enough bytes exist, so a short or empty
  // buffer is Unknown.
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return PictureFormat::Bitmap;
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return PictureFormat::Jpeg;
  if (bytes.size() >= 6 && std::memcmp(bytes.data(), "GIF8", 4) == 0 && (bytes[4] == '7' || bytes[4] == '9') &&
      bytes[5] == 'a') {
    return PictureFormat::Gif;
  }
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), png, 8) == 0) return PictureFormat::Png;
  return PictureFormat::Unknown;
}

PictureDecodeResult DecodePicture(std::span<const uint8_t> bytes) {
  switch (DetectPictureFormat(bytes)) {
    case PictureFormat::Bitmap:
      return DecodeBitmap(bytes);
    case PictureFormat::Jpeg:
      return DecodeJpeg(bytes);
    case PictureFormat::Gif:
      return DecodeGif(bytes);
    case PictureFormat::Png:
      return DecodePng(bytes);
    case PictureFormat::Unknown:
      break;
  }
  return {std::nullopt, "not a bitmap, JPEG, GIF or PNG file"};
}

}  // namespace lume::platform

// JPEG through libjpeg-turbo's libjpeg interface. Errors leave through the error manager's
// jump; warnings (a damaged stream that still gives a picture) are accepted silently, as a
// picture viewer would.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "platform/picture_decode.h"

namespace lume::platform {
namespace {

struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void LeaveOnError(j_common_ptr info) {
  JpegError* error = reinterpret_cast<JpegError*>(info->err);
  error->manager.format_message(info, error->message);
  std::longjmp(error->jump, 1);
}

void IgnoreMessage(j_common_ptr) {}

// Adobe writes CMYK inverted: the stored values are 255 - ink.
void CmykToBgr(const uint8_t* cmyk, uint8_t* bgr, int32_t width) {
  for (int32_t x = 0; x < width; ++x) {
    int k = cmyk[x * 4 + 3];
    bgr[x * 3 + 0] = static_cast<uint8_t>((cmyk[x * 4 + 2] * k + 127) / 255);
    bgr[x * 3 + 1] = static_cast<uint8_t>((cmyk[x * 4 + 1] * k + 127) / 255);
    bgr[x * 3 + 2] = static_cast<uint8_t>((cmyk[x * 4 + 0] * k + 127) / 255);
  }
}

// Runs the decoder into `picture`; all objects that outlive a jump live in the caller.
bool RunDecoder(jpeg_decompress_struct& info, JpegError& error, std::span<const uint8_t> bytes, Picture24& picture,
                std::vector<uint8_t>& cmykRow, std::string& reason) {
  if (setjmp(error.jump)) {
    reason = error.message;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (info.image_width > static_cast<JDIMENSION>(MaxPictureSide) ||
      info.image_height > static_cast<JDIMENSION>(MaxPictureSide) || info.image_width == 0 || info.image_height == 0) {
    reason = "JPEG size out of range";
    return false;
  }
  bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
  jpeg_start_decompress(&info);
  if (!picture.Allocate(static_cast<int32_t>(info.output_width), static_cast<int32_t>(info.output_height))) {
    reason = "JPEG size out of range";
    return false;
  }
  if (cmyk) cmykRow.resize(static_cast<size_t>(info.output_width) * 4);
  while (info.output_scanline < info.output_height) {
    uint8_t* target = picture.Row(static_cast<int32_t>(info.output_scanline));
    JSAMPROW row = cmyk ? cmykRow.data() : target;
    jpeg_read_scanlines(&info, &row, 1);
    if (cmyk) CmykToBgr(cmykRow.data(), target, picture.width);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

PictureDecodeResult DecodeJpeg(std::span<const uint8_t> bytes) {
  jpeg_decompress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = LeaveOnError;
  error.manager.output_message = IgnoreMessage;
  Picture24 picture;
  std::vector<uint8_t> cmykRow;
  std::string reason;
  bool ok = RunDecoder(info, error, bytes, picture, cmykRow, reason);
  jpeg_destroy_decompress(&info);
  if (!ok) return {std::nullopt, "JPEG: " + reason};
  return {std::move(picture), ""};
}

}  // namespace lume::platform

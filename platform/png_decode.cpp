// PNG through libpng: every colour type and depth becomes 8-bit blue-green-red; transparency
// is dropped (the canvas has no alpha) and 16-bit samples are scaled with rounding.
#include <png.h>

#include <algorithm>
#include <csetjmp>

#include "platform/picture_decode.h"

namespace lume::platform {
namespace {

// Cursor over the in-memory file that libpng reads through ReadFromMemory; `at` counts the bytes
// already handed out.
struct MemoryReader {
  std::span<const uint8_t> bytes;
  size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  MemoryReader* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  // Comparing against the remaining count keeps `at` within the span without an overflowing sum.
  // png_error leaves through LeaveOnError's long jump, so the copy never runs past the end.
  if (length > reader->bytes.size() - reader->at) png_error(png, "file truncated");
  std::copy_n(reader->bytes.data() + reader->at, length, out);
  reader->at += length;
}

// Stores libpng's message in the string given to png_create_read_struct, then jumps back to the
// setjmp in RunDecoder, which returns false.
void LeaveOnError(png_structp png, png_const_charp message) {
  std::string* reason = static_cast<std::string*>(png_get_error_ptr(png));
  *reason = message;
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

bool RunDecoder(png_structp png, png_infop info, Picture24& picture, std::vector<png_bytep>& rows,
                std::string& reason) {
  // Every libpng error below long-jumps back here with a nonzero value, making RunDecoder return
  // false with `reason` already set.
  if (setjmp(png_jmpbuf(png))) return false;
  // Limits width and height, so an oversized header fails in png_read_info before any pixel memory
  // is allocated.
  png_set_user_limits(png, MaxPictureSide, MaxPictureSide);
  png_read_info(png, info);
  int colourType = png_get_color_type(png, info);
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // After these transforms every input becomes three 8-bit samples per pixel in blue-green-red
  // order. For example, 16-bit grey with alpha is scaled to 8 bits, widened to RGB, stripped of
  // alpha and then reordered.
  png_set_scale_16(png);
  png_set_strip_alpha(png);
  png_set_bgr(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  int32_t width = static_cast<int32_t>(png_get_image_width(png, info));
  int32_t height = static_cast<int32_t>(png_get_image_height(png, info));
  // Confirms that the transforms really produced 3 bytes per pixel, as Picture24's rows expect;
  // for an 800-pixel width that is 2400 bytes.
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 3) {
    reason = "unexpected PNG row layout";
    return false;
  }
  if (!picture.Allocate(width, height)) {
    reason = "PNG size out of range";
    return false;
  }
  rows.resize(static_cast<size_t>(height));
  // The row pointers aim straight into the picture, so png_read_image decodes in place; with
  // interlace handling on, every pass writes into the same rows.
  for (int32_t y = 0; y < height; ++y) rows[y] = picture.Row(y);
  png_read_image(png, rows.data());
  return true;
}

}  // namespace

PictureDecodeResult DecodePng(std::span<const uint8_t> bytes) {
  std::string reason;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reason, LeaveOnError, IgnoreWarning);
  if (!png) return {std::nullopt, "PNG: out of memory"};
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return {std::nullopt, "PNG: out of memory"};
  }
  MemoryReader reader{bytes, 0};
  png_set_read_fn(png, &reader, ReadFromMemory);
  Picture24 picture;
  std::vector<png_bytep> rows;
  bool ok = RunDecoder(png, info, picture, rows, reason);
  // The structs are freed on both outcomes, only after RunDecoder has returned, so no long jump
  // crosses this function's objects.
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) return {std::nullopt, "PNG: " + reason};
  return {std::move(picture), ""};
}

}  // namespace lume::platform

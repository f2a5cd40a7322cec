/*
 * Encodes a bottom-up blue-green-red frame as an 8-bit RGB PNG through libpng. Rows are written
 * from the last in memory to the first, and each pixel's bytes are swapped into red-green-blue
 * order. An empty frame, a file that cannot be opened, or any libpng error gives false, with the
 * file closed.
 */
#include "platform/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/output_file.h"

namespace lume::platform {

bool WritePng(const std::string& path, const FrameView& frame) {
  if (!frame.bits || frame.width <= 0 || frame.height <= 0) return false;
  std::FILE* file = OpenOutputFile(path);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  std::vector<png_byte> row(static_cast<size_t>(frame.width) * 3);
  // With null error handlers, libpng long-jumps here on failure; the structs and the file are
  // released and false is returned.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width), static_cast<png_uint_32>(frame.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < frame.height; ++y) {
    // PNG row 0 is the last row in memory; with a height of 600, y = 0 reads the row at offset 599
    // × stride.
    const uint8_t* source = frame.bits + static_cast<size_t>(frame.height - 1 - y) * frame.stride;
    for (int x = 0; x < frame.width; ++x) {
      row[x * 3 + 0] = source[x * 3 + 2];
      row[x * 3 + 1] = source[x * 3 + 1];
      row[x * 3 + 2] = source[x * 3 + 0];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The result of fclose decides the return value, so a failed final flush is reported as false.
  return std::fclose(file) == 0;
}

}  // namespace lume::platform

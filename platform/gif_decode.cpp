// GIF through giflib: the first frame, drawn on the logical screen (the picture's size).
// Screen pixels outside the frame take the background colour; colour indexes go through a
// 256-entry table in which the colours the map does not give are black.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "platform/picture_decode.h"

namespace lume::platform {
namespace {

struct MemoryReader {
  std::span<const uint8_t> bytes;
  size_t at = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int length) {
  MemoryReader* reader = static_cast<MemoryReader*>(gif->UserData);
  // Hands giflib at most what is left of the buffer, so a read near the end comes back short and
  // one past the end gets 0 bytes. A negative length counts as 0, and since `at` never passes the
  // end, the subtraction cannot wrap.
  size_t count = std::min(static_cast<size_t>(std::max(length, 0)), reader->bytes.size() - reader->at);
  std::memcpy(out, reader->bytes.data() + reader->at, count);
  reader->at += count;
  return static_cast<int>(count);
}

// Zero-initialised, so an index the colour map does not reach reads as black; maps of more than
// 256 colours are cut to 256.
struct ColourTable {
  uint8_t bgr[256][3] = {};
};

ColourTable MakeTable(const ColorMapObject* map) {
  ColourTable table;
  int count = std::min(map->ColorCount, 256);
  for (int i = 0; i < count; ++i) {
    table.bgr[i][0] = map->Colors[i].Blue;
    table.bgr[i][1] = map->Colors[i].Green;
    table.bgr[i][2] = map->Colors[i].Red;
  }
  return table;
}

// Skips records up to the first image descriptor; false at the end of the file or on an error.
bool FindFirstImage(GifFileType* gif) {
  for (;;) {
    GifRecordType type;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR) return false;
    if (type == IMAGE_DESC_RECORD_TYPE) return DGifGetImageDesc(gif) != GIF_ERROR;
    if (type == TERMINATE_RECORD_TYPE) return false;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
      // An extension's data blocks have to be drained until giflib returns a null block before the
      // next record can be read.
      while (block != nullptr) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
      }
    }
  }
}

const char* DecodeFirstFrame(GifFileType* gif, Picture24& picture) {
  if (!FindFirstImage(gif)) return "no picture in the GIF file";
  const GifImageDesc& frame = gif->Image;
  if (frame.Width < 1 || frame.Height < 1 || frame.Width > MaxPictureSide || frame.Height > MaxPictureSide ||
      frame.Left < 0 || frame.Top < 0) {
    return "GIF frame size out of range";
  }
  // A frame's own colour map takes precedence over the screen's global one.
  const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
  if (!map || !map->Colors) return "GIF without a colour map";
  // A screen without a size takes the frame's far edge: Left 10 and Width 100 make it 110 wide.
  int32_t width = gif->SWidth > 0 ? gif->SWidth : frame.Left + frame.Width;
  int32_t height = gif->SHeight > 0 ? gif->SHeight : frame.Top + frame.Height;
  if (!picture.Allocate(width, height)) return "GIF size out of range";
  ColourTable colours = MakeTable(map);
  // The background is filled in only when the global map holds the background index.
  if (gif->SColorMap && gif->SColorMap->Colors && gif->SBackGroundColor >= 0 &&
      gif->SBackGroundColor < gif->SColorMap->ColorCount) {
    const GifColorType& background = gif->SColorMap->Colors[gif->SBackGroundColor];
    for (int32_t y = 0; y < height; ++y) {
      uint8_t* row = picture.Row(y);
      for (int32_t x = 0; x < width; ++x) {
        row[x * 3 + 0] = background.Blue;
        row[x * 3 + 1] = background.Green;
        row[x * 3 + 2] = background.Red;
      }
    }
  }
  std::vector<GifPixelType> line(static_cast<size_t>(frame.Width));
  static const int passStart[4] = {0, 4, 2, 1};
  static const int passStep[4] = {8, 8, 4, 2};
  // Interlaced rows arrive in four passes: 0, 8, 16, …, then 4, 12, …, then 2, 6, 10, …, then the
  // odd rows. Each row read is placed at the row its pass gives.
  int passes = frame.Interlace ? 4 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    int start = frame.Interlace ? passStart[pass] : 0;
    int step = frame.Interlace ? passStep[pass] : 1;
    for (int32_t row = start; row < frame.Height; row += step) {
      if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR) return "GIF data truncated";
      int32_t y = frame.Top + row;
      // Rows below the screen are still read to keep the stream in step, but they are not drawn;
      // columns past the screen's right edge are clipped likewise.
      if (y >= height) continue;
      uint8_t* target = picture.Row(y);
      for (int32_t x = 0; x < frame.Width && frame.Left + x < width; ++x) {
        std::memcpy(target + (frame.Left + x) * 3, colours.bgr[line[x]], 3);
      }
    }
  }
  return nullptr;
}

}  // namespace

PictureDecodeResult DecodeGif(std::span<const uint8_t> bytes) {
  MemoryReader reader{bytes, 0};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, ReadFromMemory, &error);
  if (!gif) return {std::nullopt, "not a GIF file"};
  Picture24 picture;
  const char* reason = DecodeFirstFrame(gif, picture);
  // The file is closed, which frees giflib's state, whether or not the frame decoded.
  DGifCloseFile(gif, &error);
  if (reason) return {std::nullopt, reason};
  return {std::move(picture), ""};
}

}  // namespace lume::platform

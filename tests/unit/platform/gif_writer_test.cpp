// Animated GIFs written from 24-bit frames play back as those frames: read with giflib and laid
// over each other as a player does, and the first frame through the game's own GIF reader.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gif_writer.h"
#include "platform/picture_decode.h"

namespace lume::platform {
namespace {

// Frame's first channel is (x * 40 + seed) % 200, its second y * 50 cut to a byte, and its third a
// constant 7. A 16 x 16 frame therefore has 5 x 16 = 80 colours, and a 6-wide one repeats 0 at x =
// 5.
Picture24 Frame(int32_t width, int32_t height, uint32_t seed) {
  Picture24 picture;
  picture.Allocate(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      uint8_t* p = picture.Row(y) + x * 3;
      p[0] = static_cast<uint8_t>((x * 40 + seed) % 200);
      p[1] = static_cast<uint8_t>(y * 50);
      p[2] = 7;
    }
  }
  return picture;
}

// SetPixel writes a pixel with only the third channel set, which Play's byte order treats as red.
void SetPixel(Picture24& picture, int32_t x, int32_t y, uint8_t red) {
  uint8_t* p = picture.Row(y) + x * 3;
  p[0] = p[1] = 0;
  p[2] = red;
}

// Memory is a read cursor over the encoded bytes, handed to giflib as UserData.
struct Memory {
  const std::vector<uint8_t>* bytes;
  size_t at = 0;
};

// ReadMemory copies at most length bytes, fewer near the end, and returns the count, which is 0
// once everything has been read.
int ReadMemory(GifFileType* gif, GifByteType* out, int length) {
  auto* memory = static_cast<Memory*>(gif->UserData);
  size_t count = std::min(static_cast<size_t>(length), memory->bytes->size() - memory->at);
  std::memcpy(out, memory->bytes->data() + memory->at, count);
  memory->at += count;
  return static_cast<int>(count);
}

// Shown holds the screen as it looks after one image, together with that image's delay.
struct Shown {
  Picture24 picture;
  int delay;
};

// Each image laid over the ones before it, as its transparent pixels leave them.
std::vector<Shown> Play(const std::vector<uint8_t>& bytes) {
  Memory memory{&bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&memory, ReadMemory, &error);
  EXPECT_NE(gif, nullptr);
  if (!gif) return {};
  // DGifSlurp loads every image into SavedImages before any compositing starts.
  EXPECT_EQ(DGifSlurp(gif), GIF_OK);
  std::vector<Shown> shown;
  Picture24 screen;
  // The screen persists across images, so a transparent pixel keeps whatever the earlier images
  // left there.
  screen.Allocate(gif->SWidth, gif->SHeight);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    GraphicsControlBlock control{};
    DGifSavedExtensionToGCB(gif, i, &control);
    const GifImageDesc& box = image.ImageDesc;
    for (int y = 0; y < box.Height; ++y) {
      for (int x = 0; x < box.Width; ++x) {
        int index = image.RasterBits[y * box.Width + x];
        if (index == control.TransparentColor) continue;
        // This relies on each image carrying its own colour map.
        const GifColorType& colour = box.ColorMap->Colors[index];
        uint8_t* p = screen.Row(box.Top + y) + (box.Left + x) * 3;
        p[0] = colour.Blue;
        p[1] = colour.Green;
        p[2] = colour.Red;
      }
    }
    // The screen is copied into the result here and then keeps changing for the next image.
    shown.push_back({screen, control.DelayTime});
  }
  DGifCloseFile(gif, &error);
  return shown;
}

TEST(GifWriter, FramesPlayBackAsTheyWereWithEqualOnesJoined) {
  Picture24 first = Frame(6, 5, 0);
  Picture24 second = first;
  SetPixel(second, 1, 1, 255);
  SetPixel(second, 4, 3, 128);
  Picture24 third = Frame(6, 5, 90);
  // Five frames give three images, because the three equal first frames join into one with delay 3
  // x 8 = 24.
  const std::vector<Picture24> frames = {first, first, first, second, third};
  std::optional<std::vector<uint8_t>> bytes = EncodeGifAnimation(frames, 8);
  ASSERT_TRUE(bytes);
  std::vector<Shown> shown = Play(*bytes);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].picture.bits, first.bits);
  EXPECT_EQ(shown[0].delay, 24);
  EXPECT_EQ(shown[1].picture.bits, second.bits);
  EXPECT_EQ(shown[1].delay, 8);
  EXPECT_EQ(shown[2].picture.bits, third.bits);

  // DecodeGif is checked only against the first image.
  PictureDecodeResult decoded = DecodeGif(*bytes);
  ASSERT_TRUE(decoded.picture) << decoded.reason;
  EXPECT_EQ(decoded.picture->bits, first.bits);
}

TEST(GifWriter, FramesAGifCannotHoldAreRefused) {
  // colourful has 256 pixels whose reds run from 0 to 255, so all 256 colours differ, and the
  // writer refuses it while plain's 80 colours pass.
  Picture24 colourful;
  colourful.Allocate(16, 16);
  for (int32_t i = 0; i < 256; ++i) SetPixel(colourful, i % 16, i / 16, static_cast<uint8_t>(i));
  Picture24 plain = Frame(16, 16, 0);
  EXPECT_FALSE(EncodeGifAnimation(std::vector<Picture24>{colourful}, 8));
  EXPECT_TRUE(EncodeGifAnimation(std::vector<Picture24>{plain}, 8));
  // Frames of different sizes are refused.
  EXPECT_FALSE(EncodeGifAnimation(std::vector<Picture24>{plain, Frame(16, 15, 0)}, 8));
}

}  // namespace
}  // namespace lume::platform

// The window's picture is the game's 800 x 600 area at 1:1, whatever the canvas's size.
#include <gtest/gtest.h>

#include <vector>

#include "platform/picture_area.h"

namespace lume::platform {
namespace {

// A bottom-up blue-green-red canvas whose pixel at top-down (x, y) is blue x, green y, red 7.
std::vector<uint8_t> Canvas(int width, int height, int stride) {
  std::vector<uint8_t> bits(static_cast<size_t>(stride) * height, 0);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = bits.data() + static_cast<size_t>(height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      row[x * 3] = static_cast<uint8_t>(x);
      row[x * 3 + 1] = static_cast<uint8_t>(y);
      row[x * 3 + 2] = 7;
    }
  }
  return bits;
}

uint32_t Expected(int x, int y) { return 0xFF070000u | uint32_t{static_cast<uint8_t>(y)} << 8 | static_cast<uint8_t>(x); }

TEST(PictureAreaTest, TakesTheTopLeftAreaAtOneToOneAndBlackBeyondTheCanvas) {
  struct Case {
    int width, height;
  };
  constexpr int Width = 800, Height = 600, Guard = 16;
  for (Case c : {Case{2048, 1536}, Case{400, 300}, Case{800, 600}, Case{1000, 200}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const int stride = (c.width * 3 + 3) & ~3;
    std::vector<uint8_t> canvas = Canvas(c.width, c.height, stride);
    // A target with a wider pitch than the picture and a guard after it: neither is written.
    const int pitch = Width * 4 + Guard;
    std::vector<uint8_t> target(static_cast<size_t>(pitch) * Height + Guard, 0xAB);
    CopyPictureArea(FrameView{canvas.data(), c.width, c.height, stride}, target.data(), pitch, Width, Height);
    for (int y = 0; y < Height; ++y) {
      const uint32_t* row = reinterpret_cast<const uint32_t*>(target.data() + static_cast<size_t>(y) * pitch);
      for (int x = 0; x < Width; ++x) {
        const uint32_t want = x < c.width && y < c.height ? Expected(x, y) : 0xFF000000u;
        ASSERT_EQ(row[x], want) << "at " << x << "," << y;
      }
      for (int i = Width * 4; i < pitch; ++i) ASSERT_EQ(target[static_cast<size_t>(y) * pitch + i], 0xAB);
    }
    for (int i = 0; i < Guard; ++i) ASSERT_EQ(target[static_cast<size_t>(pitch) * Height + i], 0xAB);
  }
}

TEST(PictureAreaTest, NoPictureShowsBlack) {
  std::vector<uint32_t> target(4 * 3, 0x12345678u);
  CopyPictureArea(FrameView{}, reinterpret_cast<uint8_t*>(target.data()), 16, 4, 3);
  for (uint32_t pixel : target) EXPECT_EQ(pixel, 0xFF000000u);
}

}  // namespace
}  // namespace lume::platform

// The canvas record, the canvas set and the area-averaging `StretchTo`.
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/canvas.h"
#include "picture_test_support.h"

namespace lume::gfx {
namespace {

using testing::FillRandom;
using testing::SameCanvas;

TEST(CanvasTest, CreateSetsTheLayoutOfTheMemory) {
  struct Case {
    int32_t width, height, stride;
  };
  // Stride is width * 3 rounded up to a multiple of 4: width 5 gives 15, padded to 16, and width
  // 800 gives 2400 with no padding.
  for (const Case& c : {Case{1, 1, 4}, Case{2, 3, 8}, Case{3, 2, 12}, Case{5, 1, 16}, Case{800, 600, 2400}}) {
    Canvas canvas;
    ASSERT_EQ(canvas.Create(c.width, c.height), 1);
    EXPECT_EQ(canvas.stride, c.stride);
    EXPECT_EQ(canvas.header.size, 40u);
    EXPECT_EQ(canvas.header.planes, 1);
    EXPECT_EQ(canvas.header.bitCount, 24);
    EXPECT_EQ(canvas.header.compression, 0u);
    // `sizeImage` counts no row padding: the 5 x 1 case expects 15 although its row takes 16
    // bytes.
    EXPECT_EQ(canvas.header.sizeImage, static_cast<uint32_t>(c.width * c.height * 3));
    // Screen line 0 is the last row in memory.
    EXPECT_EQ(canvas.Row(0), canvas.Bits() + static_cast<size_t>(c.height - 1) * c.stride);
    // Every byte, padding included, starts at zero.
    for (int32_t i = 0; i < c.stride * c.height; ++i) ASSERT_EQ(canvas.Bits()[i], 0);
  }
}

TEST(CanvasTest, ReleaseKeepsHeaderAndStrideAndTheSetStartsEmpty) {
  Canvas canvas;
  canvas.Create(7, 3);
  // Release frees only the pixels; width and stride (7 * 3 = 21, padded to 24) stay.
  canvas.Release();
  EXPECT_FALSE(canvas.HoldsPicture());
  EXPECT_EQ(canvas.Bits(), nullptr);
  EXPECT_EQ(canvas.Width(), 7);
  EXPECT_EQ(canvas.stride, 24);

  CreateCanvasSet();
  MainCanvas().Create(800, 600);
  LayerCanvas(12).Create(2, 2);
  // Destroying the set releases both the main canvas and layer 12, and creating it again gives a
  // main canvas of width 0 rather than the size used before.
  DestroyCanvasSet();
  EXPECT_FALSE(MainCanvas().HoldsPicture());
  EXPECT_FALSE(LayerCanvas(12).HoldsPicture());
  CreateCanvasSet();
  EXPECT_EQ(MainCanvas().Width(), 0);
}

TEST(CanvasTest, TheChangeCountGrowsWithEveryWayToWriteAndNeverComesBack) {
  Canvas canvas;
  uint64_t seen = canvas.Changes();
  auto grew = [&](const char* what) {
    EXPECT_GT(canvas.Changes(), seen) << what;
    seen = canvas.Changes();
  };
  ASSERT_EQ(canvas.Create(4, 4), 1);
  grew("new pixel memory");
  // The reads go through a const reference; the writes below use the non-const `Row` and `Bits`,
  // and each of them must raise the count.
  const Canvas& reader = canvas;
  (void)reader.Bits();
  (void)reader.Row(1);
  EXPECT_EQ(canvas.Changes(), seen) << "reading counts nothing";
  canvas.Row(1)[0] = 1;
  grew("a row written");
  canvas.Bits()[0] = 1;
  grew("the pixels written");
  canvas.Release();
  grew("released");

  Canvas busy;
  ASSERT_EQ(busy.Create(4, 4), 1);
  for (int i = 0; i < 100; ++i) busy.Row(0)[0] = static_cast<uint8_t>(i);
  const uint64_t busyCount = busy.Changes();
  // Taking a picture by move must give a count above both this canvas's last count and the one the
  // moved canvas carried after its 100 writes, so a count once seen never returns.
  canvas = std::move(busy);
  EXPECT_GT(canvas.Changes(), seen) << "another canvas's picture taken";
  EXPECT_GT(canvas.Changes(), busyCount) << "past the count it came with";
  Canvas fresh;
  seen = canvas.Changes();
  // Even a never-written canvas moved in must raise the count.
  canvas = std::move(fresh);
  grew("an untouched canvas's picture taken");
}

// A canvas whose pixel (x, y) holds the given blue value in all three channels.
Canvas Grey(int32_t width, int32_t height, const std::vector<int>& values) {
  Canvas canvas;
  canvas.Create(width, height);
  for (int32_t y = 0; y < height; ++y) {
    // Values are row-major in screen order, index y * width + x through `Row(y)`, so entry 0 is
    // the top-left pixel.
    for (int32_t x = 0; x < width; ++x) std::memset(canvas.Row(y) + x * 3, values[y * width + x], 3);
  }
  return canvas;
}

std::vector<int> Values(const Canvas& canvas) {
  std::vector<int> values;
  for (int32_t y = 0; y < canvas.Height(); ++y) {
    for (int32_t x = 0; x < canvas.Width(); ++x) {
      const uint8_t* p = canvas.Row(y) + x * 3;
      // Each pixel must still be grey, or the single value pushed would hide a channel that
      // differs.
      EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]);
      values.push_back(p[0]);
    }
  }
  return values;
}

TEST(StretchToTest, AveragesTheCoveredArea) {
  struct Case {
    const char* what;
    int32_t sw, sh;
    std::vector<int> source;
    int32_t sx, sy, rw, rh, dx, dy, dw, dh;  // the call; the destination is dw x dh at (0, 0) unless offset
    int32_t destinationWidth, destinationHeight;
    std::vector<int> expected;  // destination pixels, 7 where nothing was drawn
  };
  // Traces: halving averages 0, 10, 2, 12 into 6 and 20, 30, 22, 40 into 28; three to two gives (0
  // + 30 / 2) / 1.5 = 10 and (30 / 2 + 90) / 1.5 = 70; a zero source width averages the whole 2 x
  // 1 canvas to 20; a destination at x 2 with width -3 covers columns -1 to 1 reversed, so column
  // 1 gets 10, column 0 gets 20, column -1 is clipped and column 2 keeps 7.
  const std::vector<Case> cases = {
      {"same size copies", 2, 2, {1, 2, 3, 4}, 0, 0, 2, 2, 0, 0, 2, 2, 2, 2, {1, 2, 3, 4}},
      {"halving averages 2 x 2 blocks", 4, 2, {0, 10, 20, 30, 2, 12, 22, 40}, 0, 0, 4, 2, 0, 0, 2, 1, 2, 1, {6, 28}},
      {"doubling repeats", 2, 1, {10, 90}, 0, 0, 2, 1, 0, 0, 4, 2, 4, 2, {10, 10, 90, 90, 10, 10, 90, 90}},
      {"three to two weighs by overlap", 3, 1, {0, 30, 90}, 0, 0, 3, 1, 0, 0, 2, 1, 2, 1, {10, 70}},
      {"zero source size takes the whole canvas", 2, 1, {10, 30}, 1, 0, 0, 5, 0, 0, 1, 1, 1, 1, {20}},
      {"destination clipped", 2, 2, {1, 2, 3, 4}, 0, 0, 2, 2, 1, 1, 2, 2, 2, 2, {7, 7, 7, 1}},
      {"source beyond the canvas is left out", 2, 1, {10, 30}, 1, 0, 2, 1, 0, 0, 1, 1, 1, 1, {30}},
      {"source wholly outside draws nothing", 2, 1, {10, 30}, 5, 0, 2, 1, 0, 0, 1, 1, 1, 1, {7}},
      {"part of the source", 3, 3, {0, 0, 0, 0, 50, 60, 0, 70, 80}, 1, 1, 2, 2, 0, 0, 1, 1, 1, 1, {65}},
      // A negative extent reaches back from its corner; opposite signs mirror the axis.
      {"negative destination width mirrors", 3, 1, {10, 20, 30}, 0, 0, 3, 1, 3, 0, -3, 1, 3, 1, {30, 20, 10}},
      {"mirrored while halving", 4, 1, {0, 10, 20, 30}, 0, 0, 4, 1, 2, 0, -2, 1, 2, 1, {25, 5}},
      {"both widths negative keep the order", 3, 1, {10, 20, 30}, 3, 0, -3, 1, 3, 0, -3, 1, 3, 1, {10, 20, 30}},
      {"negative source height mirrors rows", 1, 2, {10, 90}, 0, 2, 1, -2, 0, 0, 1, 2, 1, 2, {90, 10}},
      {"mirrored and clipped", 3, 1, {10, 20, 30}, 0, 0, 3, 1, 2, 0, -3, 1, 3, 1, {20, 10, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas source = Grey(c.sw, c.sh, c.source);
    Canvas destination = Grey(c.destinationWidth, c.destinationHeight,
                              std::vector<int>(static_cast<size_t>(c.destinationWidth * c.destinationHeight), 7));
    // The call returns 1 in every case, even when the source lies wholly outside and nothing is
    // drawn.
    EXPECT_EQ(source.StretchTo(destination, c.sx, c.sy, c.rw, c.rh, c.dx, c.dy, c.dw, c.dh), 1);
    EXPECT_EQ(Values(destination), c.expected);
  }
}

TEST(StretchToTest, RefusesEmptyCanvasesAndEmptyRectanglesAndCopiesOntoItself) {
  Canvas source;
  FillRandom(source, 8, 8, 3);
  Canvas destination;
  FillRandom(destination, 8, 8, 4);
  Canvas before;
  FillRandom(before, 8, 8, 4);
  Canvas empty;
  // An empty canvas on either side is refused with 0, even with the zero source size that
  // otherwise means the whole canvas.
  EXPECT_EQ(empty.StretchTo(destination, 0, 0, 0, 0, 0, 0, 8, 8), 0);
  EXPECT_EQ(source.StretchTo(empty, 0, 0, 0, 0, 0, 0, 8, 8), 0);
  EXPECT_EQ(source.StretchTo(destination, 0, 0, 4, 4, 0, 0, 0, 8), 0);
  EXPECT_EQ(source.StretchTo(destination, 0, 0, 4, 4, 0, 0, -70000, 8), 0);
  EXPECT_EQ(source.StretchTo(destination, 0, 0, 4, 4, -2000000000, 0, 2000000000, 8), 0);
  // After the refusals the destination must still match `before`, which was filled from the same
  // seed.
  EXPECT_TRUE(SameCanvas(destination, before));

  // Onto itself: the top-left quarter blown up over the whole canvas, read before written.
  Canvas expected;
  FillRandom(expected, 8, 8, 3);
  Canvas copy;
  FillRandom(copy, 8, 8, 3);
  // `expected` comes from a separate canvas with the same seed, so it holds what the stretch gives
  // when the read and written pixels cannot overlap.
  copy.StretchTo(expected, 0, 0, 4, 4, 0, 0, 8, 8);
  EXPECT_EQ(source.StretchTo(source, 0, 0, 4, 4, 0, 0, 8, 8), 1);
  EXPECT_TRUE(SameCanvas(source, expected));
}

}  // namespace
}  // namespace lume::gfx

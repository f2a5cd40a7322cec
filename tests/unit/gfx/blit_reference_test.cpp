// The copies and blends against slow reference loops written from the formulas: random
// rectangles (inside, across every edge, on the same canvas), random keys and weights. The
// results must be identical bytes, and the vector row kernels must equal the scalar ones.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "gfx/blit.h"
#include "gfx/pixel_rows.h"
#include "tests/unit/gfx/blit_test_canvas.h"

namespace lume::gfx {
namespace {

using testing::Bgr;

// Chooses both the library call that Copy makes and the branch that ReferenceCopy takes for each
// pixel.
enum class Kind { Plain, Keyed, Tinted, Alpha };

// One random copy request. ReferenceCopy takes it by value, so its clipping edits a private copy
// and Copy still gets the unclipped numbers.
struct CopyCall {
  Kind kind = Kind::Plain;
  // A zero w or h means the whole source (see ReferenceClip). Negative sizes are allowed and clip
  // to nothing.
  int32_t sx = 0, sy = 0, w = 0, h = 0, dx = 0, dy = 0;
  // Copy passes the key to the library reversed, as red, green, blue (key[2], key[1], key[0]).
  Bgr key{};  // blue, green, red
  // Used only by the Alpha kind as the source's weight out of 256. The test also feeds values
  // outside 0..256.
  int32_t alpha = 0;
};

// The clipping steps in their order, negative source coordinates clipped as well.
bool ReferenceClip(const Canvas& source, const Canvas& destination, CopyCall& c) {
  // Only an exact zero picks the whole source. A negative w stays negative and fails the final
  // check.
  if (c.w == 0 || c.h == 0) {
    c.w = source.Width();
    c.h = source.Height();
  }
  if (c.dx + c.w > destination.Width()) c.w = destination.Width() - c.dx;
  if (c.dy + c.h > destination.Height()) c.h = destination.Height() - c.dy;
  if (c.dx < 0) c.sx -= c.dx, c.w += c.dx, c.dx = 0;
  if (c.dy < 0) c.sy -= c.dy, c.h += c.dy, c.dy = 0;
  // A negative source origin moves the destination start right. Example: sx=-2, dx=5, w=6 gives
  // dx=7, w=4, sx=0. This comes after the destination edges were cut, so the result depends on
  // this exact order, and the blit under test must follow the same order to match.
  if (c.sx < 0) c.dx -= c.sx, c.w += c.sx, c.sx = 0;
  if (c.sy < 0) c.dy -= c.sy, c.h += c.sy, c.sy = 0;
  if (c.sx + c.w > source.Width()) c.w = source.Width() - c.sx;
  if (c.sy + c.h > source.Height()) c.h = source.Height() - c.sy;
  // An empty or inverted rectangle means nothing is drawn, and ReferenceCopy returns 0.
  return c.w > 0 && c.h > 0;
}

// Applies the per-pixel formulas in row-major order. When source and destination are one canvas,
// later reads see earlier writes, and the library blit must give the same bytes.
int ReferenceCopy(const Canvas& source, Canvas& destination, CopyCall c) {
  if (!ReferenceClip(source, destination, c)) return 0;
  // An Alpha copy with zero weight returns 0 and leaves pixels untouched, even when the clipped
  // area is non-empty.
  if (c.kind == Kind::Alpha && c.alpha == 0) return 0;
  for (int y = 0; y < c.h; ++y) {
    for (int x = 0; x < c.w; ++x) {
      const uint8_t* s = source.Row(c.sy + y) + (c.sx + x) * 3;
      uint8_t* d = destination.Row(c.dy + y) + (c.dx + x) * 3;
      const int in[3] = {s[0], s[1], s[2]};
      // A pixel is a key only when all three bytes match. The palette's near misses differ in one
      // byte.
      const bool isKey = in[0] == c.key[0] && in[1] == c.key[1] && in[2] == c.key[2];
      // Key pixels leave the destination unchanged in every kind except Plain.
      if (c.kind != Kind::Plain && isKey) continue;
      // The key test comes first, so a marker equal to the key is skipped rather than tinted.
      if (c.kind == Kind::Tinted && in[0] == WindowTint.markerBlue && in[1] == WindowTint.markerGreen &&
          in[2] == WindowTint.markerRed) {
        const int tint[3] = {WindowTint.tintBlue, WindowTint.tintGreen, WindowTint.tintRed};
        // The marker pixel is not copied. Instead the tint is mixed into the existing destination,
        // which keeps WindowTint.alpha out of 256. Example: d=200, tint=0, alpha=128 gives
        // 25600/256 = 100.
        for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((d[k] * WindowTint.alpha + tint[k] * (256 - WindowTint.alpha)) / 256);
        continue;
      }
      for (int k = 0; k < 3; ++k) {
        if (c.kind == Kind::Alpha) {
          // The source has weight alpha and the destination has 256-alpha, and the division
          // truncates. Alpha 256 yields the source byte exactly. Out-of-range weights keep the
          // cast's low byte: alpha -20 with d=0, in=255 gives -5100/256 = -19, stored as 237.
          d[k] = static_cast<uint8_t>((d[k] * (256 - c.alpha) + in[k] * c.alpha) / 256);
        } else {
          d[k] = static_cast<uint8_t>(in[k]);
        }
      }
    }
  }
  // Returns 1 whenever the area survives clipping, even if every pixel in it was a key.
  return 1;
}

// Passes the unclipped request to the library, which must clip it the same way ReferenceClip does.
int Copy(const Canvas& source, Canvas& destination, const CopyCall& c) {
  switch (c.kind) {
    case Kind::Plain:
      return Blit(source, destination, c.sx, c.sy, c.w, c.h, c.dx, c.dy);
    case Kind::Keyed:
      return BlitKeyed(source, destination, c.sx, c.sy, c.w, c.h, c.dx, c.dy, c.key[2], c.key[1], c.key[0]);
    case Kind::Tinted:
      return BlitKeyedTinted(source, destination, c.sx, c.sy, c.w, c.h, c.dx, c.dy, c.key[2], c.key[1], c.key[0]);
    case Kind::Alpha:
      return BlitAlphaKeyed(source, destination, c.alpha, c.sx, c.sy, c.w, c.h, c.dx, c.dy, c.key[2], c.key[1],
                            c.key[0]);
  }
  return 0;
}

// Pixels drawn from a few colours (the key, the marker) and random ones, so every branch of
// the keyed copies is taken often, including runs of each.
Canvas PaletteCanvas(int width, int height, std::mt19937& random, const std::vector<Bgr>& palette) {
  Canvas canvas = testing::RandomCanvas(width, height, static_cast<uint32_t>(random()));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // About two pixels in three get a palette colour, which produces runs of keys and markers.
      // The rest keep random bytes.
      if (random() % 3 != 0) testing::SetPixel(canvas, x, y, palette[random() % palette.size()]);
    }
  }
  return canvas;
}

TEST(BlitReference, RandomCopiesMatchTheFormulas) {
  std::mt19937 random(1234);
  // WindowTint is shared state read by the reference and the tinted blit. It is reset before and
  // after the rounds, so they start and end from the reset state.
  WindowTint.reset();
  for (int round = 0; round < 600; ++round) {
    // Every 50 rounds the marker's red byte, two tint bytes and the tint weight change. markerRed
    // is zero about half the time.
    if (round % 50 == 0) {
      WindowTint.markerRed = static_cast<uint8_t>(random() % 2 ? 0 : random());
      WindowTint.tintGreen = static_cast<uint8_t>(random());
      WindowTint.tintBlue = static_cast<uint8_t>(random());
      WindowTint.alpha = static_cast<uint8_t>(random());
    }
    // The key's blue byte ranges over 0..3, so keys from different rounds differ. The palette's
    // {0, 254, 0} misses a key by one byte.
    const Bgr key = {static_cast<uint8_t>(random() % 4), 255, 0};
    // Built after the tint update, so the palette always holds the current marker.
    const Bgr marker = {WindowTint.markerBlue, WindowTint.markerGreen, WindowTint.markerRed};
    const std::vector<Bgr> palette = {key, marker, {0, 254, 0}, {1, 2, 3}};
    const int sw = 1 + static_cast<int>(random() % 70), shh = 1 + static_cast<int>(random() % 12);
    const int dw = 1 + static_cast<int>(random() % 70), dh = 1 + static_cast<int>(random() % 12);
    // In one round in four, the copy runs from a canvas onto itself. The destination then starts
    // as a copy of the source.
    const bool sameCanvas = random() % 4 == 0;
    Canvas source = PaletteCanvas(sw, shh, random, palette);
    Canvas destination = sameCanvas ? testing::CopyOf(source) : PaletteCanvas(dw, dh, random, palette);
    // The reference runs on this copy, and the library runs on destination. Both start with
    // identical bytes.
    Canvas expected = testing::CopyOf(destination);
    // Both ends are inclusive. range(-5, -1) draws from random() % 5 and yields -5..-1.
    auto range = [&](int low, int high) { return low + static_cast<int32_t>(random() % static_cast<uint32_t>(high - low + 1)); };
    CopyCall call;
    call.kind = static_cast<Kind>(random() % 4);
    // One in eight origins is negative. Otherwise the origin lies in 0..sw, where sw is just past
    // the edge and leaves nothing to copy.
    call.sx = random() % 8 == 0 ? range(-5, -1) : range(0, sw);
    call.sy = random() % 8 == 0 ? range(-3, -1) : range(0, shh);
    // One in six widths is zero, meaning the whole source. Otherwise widths run -2..80, from
    // negative to wider than any canvas.
    call.w = random() % 6 == 0 ? 0 : range(-2, 80);
    call.h = random() % 6 == 0 ? 0 : range(-1, 14);
    // The destination offset may put the copy partly or wholly off the destination.
    call.dx = range(-20, 75);
    call.dy = range(-4, 14);
    call.key = key;
    // Covers the edges 0 and 256 and the out-of-range 300 and -20. The two range calls draw from
    // the generator every round, whichever entry is picked.
    const int alphas[] = {0, 1, 127, 128, 255, 256, range(0, 256), range(0, 256), 300, -20};
    call.alpha = alphas[random() % 10];
    SCOPED_TRACE(::testing::Message() << "round " << round << " kind " << int(call.kind) << " same " << sameCanvas
                                      << " (" << call.sx << "," << call.sy << "," << call.w << "," << call.h << ") to ("
                                      << call.dx << "," << call.dy << ") alpha " << call.alpha);
    int expectedResult;
    int result;
    if (sameCanvas) {
      expectedResult = ReferenceCopy(expected, expected, call);
      result = Copy(destination, destination, call);
    } else {
      expectedResult = ReferenceCopy(source, expected, call);
      result = Copy(source, destination, call);
    }
    // The return values must agree before the pixels are compared.
    ASSERT_EQ(result, expectedResult);
    ASSERT_TRUE(testing::SamePixels(destination, expected));
  }
  WindowTint.reset();
}

TEST(BlitReference, CrossFadeAndFillMatchTheFormulas) {
  std::mt19937 random(77);
  for (int round = 0; round < 100; ++round) {
    const int width = 1 + static_cast<int>(random() % 60), height = 1 + static_cast<int>(random() % 8);
    Canvas a = testing::RandomCanvas(width, height, static_cast<uint32_t>(random()));
    Canvas b = testing::RandomCanvas(width, height, static_cast<uint32_t>(random()));
    Canvas target = testing::RandomCanvas(width, height, static_cast<uint32_t>(random()));
    Canvas expected = testing::CopyOf(target);
    // Includes the out-of-range weights 256, 257 and -1.
    const int alphas[] = {0, 1, 2, 100, 128, 200, 255, 256, 257, -1};
    const int alpha = alphas[random() % 10];
    // The rectangle always lies inside the canvas. Example: width 5 and x=3 give w in 1..2.
    const int x = static_cast<int>(random() % width), y = static_cast<int>(random() % height);
    const int w = 1 + static_cast<int>(random() % (width - x)), h = 1 + static_cast<int>(random() % (height - y));
    for (int r = y; r < y + h; ++r) {
      for (int c = x * 3; c < (x + w) * 3; ++c) {
        // Per byte, b has weight alpha and a has 256-alpha. Example: alpha 128, a=0, b=255 gives
        // 32640/256 = 127.
        expected.Row(r)[c] = static_cast<uint8_t>((b.Row(r)[c] * alpha + a.Row(r)[c] * (256 - alpha)) / 256);
      }
    }
    ASSERT_EQ(CrossFade(target, a, b, alpha, x, y, w, h), 1);
    ASSERT_TRUE(testing::SamePixels(target, expected)) << "alpha " << alpha;
    // The expected pixel is Bgr {1, 2, 3}, so the three colour arguments must land in the bytes in
    // that order.
    Fill(target, 1, 2, 3, x, y, w, h);
    for (int r = y; r < y + h; ++r)
      for (int c = x; c < x + w; ++c) testing::SetPixel(expected, c, r, {1, 2, 3});
    ASSERT_TRUE(testing::SamePixels(target, expected));
  }
}

void CheckMosaicAgainstFormula() {
  std::mt19937 random(31);
  for (int round = 0; round < 56; ++round) {
    const int width = 1 + static_cast<int>(random() % 1200), height = 1 + static_cast<int>(random() % 40);
    const int blocks[] = {1, 2, 3, 4, 5, 6, 7, 8, 16, 255, 256, 257, 300, 1100};
    // The block size cycles through the 14 entries by round, so each is used four times in 56
    // rounds.
    const int block = blocks[round % 14];
    const int weights[] = {0, 1, 128, 255, 256, 300, -7};
    const int weight = weights[random() % 7];
    const int w = random() % 4 == 0 ? 0 : 1 + static_cast<int>(random() % width);
    const int h = w == 0 ? 0 : 1 + static_cast<int>(random() % height);
    const uint8_t colour[3] = {static_cast<uint8_t>(random()), static_cast<uint8_t>(random()), static_cast<uint8_t>(random())};
    Canvas source = testing::RandomCanvas(width, height, static_cast<uint32_t>(random()));
    Canvas target = testing::RandomCanvas(width, height, static_cast<uint32_t>(random()));
    Canvas expected = testing::CopyOf(target);
    // The area always starts at the canvas's top-left corner.
    const int areaW = w == 0 ? width : w, areaH = w == 0 ? height : h;
    for (int top = 0; top < areaH; top += block) {
      for (int left = 0; left < areaW; left += block) {
        // Blocks at the right and bottom are cut short. Example: areaW=10 and block=4 give blocks
        // at 0, 4 and 8 with widths 4, 4 and 2.
        const int bw = std::min(block, areaW - left), bh = std::min(block, areaH - top);
        uint32_t sum[3] = {0, 0, 0};
        for (int y = top; y < top + bh; ++y)
          for (int x = left; x < left + bw; ++x)
            for (int k = 0; k < 3; ++k) sum[k] += source.Row(y)[x * 3 + k];
        for (int y = top; y < top + bh; ++y) {
          for (int x = left; x < left + bw; ++x) {
            for (int k = 0; k < 3; ++k) {
              // Truncating division. Every pixel in the block takes the same average.
              const long average = sum[k] / static_cast<uint32_t>(bw * bh);
              // The average has weight `weight` and the colour has 256-weight, computed in long.
              // Example: weight 128, average 100, colour 0 gives 12800/256 = 50.
              expected.Row(y)[x * 3 + k] = static_cast<uint8_t>((average * weight + colour[k] * (256L - weight)) / 256);
            }
          }
        }
      }
    }
    // colour[0] is expected in each pixel's first byte, colour[1] in the second and colour[2] in
    // the third.
    ASSERT_EQ(MosaicTint(target, source, block, weight, colour[0], colour[1], colour[2], w, h), 1);
    ASSERT_TRUE(testing::SamePixels(target, expected)) << "round " << round << " block " << block;
  }
}

// Every vector path the processor runs.
TEST(BlitReference, MosaicMatchesTheFormula) {
  const rows::VectorPath chosen = rows::ActivePath();
  for (rows::VectorPath path : rows::AvailablePaths()) {
    SCOPED_TRACE(static_cast<int>(path));
    rows::UsePath(path);
    CheckMosaicAgainstFormula();
  }
  rows::UsePath(chosen);
}

// The division by a block's pixel count as a multiplication, for every count the small blocks
// have (a band cut by the area's foot has fewer rows) and every sum they can reach: a block
// whose blue sum is at its first column, by every path, in rows as long as they may be; every
// pixel of the block takes the average.
TEST(BlitReference, MosaicBlockAveragesAreExact) {
  const rows::VectorPath chosen = rows::ActivePath();
  for (rows::VectorPath path : rows::AvailablePaths()) {
    rows::UsePath(path);
    for (int32_t block = 2; block <= rows::BlockMix::MaxBlock; ++block) {
      for (int32_t rowsInBand = 1; rowsInBand <= block; ++rowsInBand) {
        // The pixel count of a band of rowsInBand rows, which is less than block squared when the
        // area's foot cuts the band.
        const uint32_t count = static_cast<uint32_t>(block * rowsInBand);
        rows::BlockMix mix;
        // With weight 256 and a zero colour, the test expects the plain average, as weight 256
        // gives in the mosaic formula.
        ASSERT_TRUE(rows::PlanBlockMix(mix, block, count, 256, {0, 0, 0}));
        // Every sum the band can reach, from 0 to 255*count. Example: block 2 with 2 rows gives
        // count 4 and 1021 sums.
        const int32_t sums = static_cast<int32_t>(255 * count + 1);
        const int32_t blockBytes = block * 3;
        // One block's worth of entries per sum. Only the first entry, the first column's blue sum,
        // is set, and the rest stay zero. Spare extra entries follow the last block.
        std::vector<uint16_t> columnSums(static_cast<size_t>(sums * blockBytes + rows::BlockMix::Spare));
        for (int32_t sum = 0; sum < sums; ++sum) columnSums[static_cast<size_t>(sum * blockBytes)] = static_cast<uint16_t>(sum);
        std::vector<uint8_t> averages(static_cast<size_t>(sums * blockBytes));
        // Blocks per call, so one call covers at most MaxPixels pixels.
        const int32_t rowBlocks = rows::BlockMix::MaxPixels / block;
        for (int32_t first = 0; first < sums; first += rowBlocks) {
          rows::MixBlocks(averages.data() + first * blockBytes, 0, 1, columnSums.data() + first * blockBytes,
                          std::min(rowBlocks, sums - first), mix);
        }
        for (int32_t sum = 0; sum < sums; ++sum) {
          // Every column of the block must carry the first column's average. Example: count 6 and
          // sum 17 give 2.
          for (int32_t c = 0; c < blockBytes; c += 3) {
            ASSERT_EQ(averages[static_cast<size_t>(sum * blockBytes + c)], sum / count)
                << "path " << static_cast<int>(path) << " block " << block << " rows " << rowsInBand << " column " << c / 3;
          }
        }
      }
    }
  }
  rows::UsePath(chosen);
}

void CheckRowsAgainstScalar() {
  std::mt19937 random(99);
  const rows::Pixel key{0, 255, 0};
  rows::Tint tint;
  tint.colour = {10, 200, 30};
  for (int round = 0; round < 400; ++round) {
    // A marker equal to the key: the key wins.
    tint.marker = round % 10 == 0 ? key : rows::Pixel{0, 127, 0};
    // The first 41 rounds take every length from 0 to 40. Later rounds take 0..199.
    const int pixels = round <= 40 ? round : static_cast<int>(random() % 200);
    // Starts rows at byte offsets 0, 1 and 2.
    const size_t offset = static_cast<size_t>(round % 3);
    tint.alpha = random() % 256;
    // The weight is 0, 256, or random in 0..256.
    const uint32_t alphas[] = {0, 256, static_cast<uint32_t>(random() % 257)};
    const uint32_t alpha = alphas[random() % 3];
    // Each buffer has a byte after the row, and check compares whole buffers. A kernel that writes
    // past the row's end or before the offset shows up as a mismatch unless the scalar kernel
    // writes the same.
    std::vector<uint8_t> src(offset + static_cast<size_t>(pixels) * 3 + 1), dst(src.size()), a(src.size()), b(src.size());
    std::vector<uint16_t> weights(src.size());
    std::vector<int16_t> ramp(src.size());
    const int32_t shift = static_cast<int32_t>(random() % 2400);
    for (size_t i = 0; i < src.size(); ++i) {
      src[i] = static_cast<uint8_t>(random());
      dst[i] = static_cast<uint8_t>(random());
      a[i] = static_cast<uint8_t>(random());
      b[i] = static_cast<uint8_t>(random());
      weights[i] = static_cast<uint16_t>(random() % 257);
      ramp[i] = static_cast<int16_t>(static_cast<int32_t>(random() % 20000) - 10000);
    }
    // Runs of key and marker pixels, and of pixels that match them in two bytes of three, from
    // single pixels to runs over whole blocks and across their edges.
    uint32_t choice = 0;
    // Even rounds use runs of one pixel, and odd rounds use runs of up to 40.
    const uint32_t longestRun = round % 2 == 0 ? 1 : 40;
    for (int p = 0, runLeft = 0; p < pixels; ++p, --runLeft) {
      if (runLeft == 0) {
        // Choices 0..3 set a key, a marker, a near key or a near marker. Choices 4 and 5 keep the
        // random bytes.
        choice = random() % 6;
        runLeft = 1 + static_cast<int>(random() % longestRun);
      }
      uint8_t* s = src.data() + offset + p * 3;
      if (choice == 0) s[0] = 0, s[1] = 255, s[2] = 0;
      if (choice == 1) s[0] = 0, s[1] = 127, s[2] = 0;
      if (choice == 2) s[0] = 0, s[1] = 255, s[2] = 1;
      if (choice == 3) s[0] = 1, s[1] = 127, s[2] = 0;
      // Keys on both sides of the block edges and on the pixels that straddle two vectors of
      // a 64-pixel block, markers next to them.
      if (round % 4 == 1 && (p % 16 == 15 || p % 16 == 0 || p % 64 == 21 || p % 64 == 42)) s[0] = 0, s[1] = 255, s[2] = 0;
      if (round % 4 == 3 && (p % 16 == 14 || p % 16 == 1)) s[0] = 0, s[1] = 127, s[2] = 0;
    }
    // Both kernels run on separate copies of the same destination bytes, so each sees identical
    // input.
    auto check = [&](auto vector, auto scalar) {
      std::vector<uint8_t> expected = dst, actual = dst;
      scalar(expected.data());
      vector(actual.data());
      ASSERT_EQ(actual, expected) << "round " << round << " pixels " << pixels;
    };
    // The blend kernels count bytes, while the keyed kernels count pixels.
    const int32_t bytes = pixels * 3;
    check([&](uint8_t* out) { rows::CopyKeyed(out + offset, src.data() + offset, pixels, key); },
          [&](uint8_t* out) { rows::scalar::CopyKeyed(out + offset, src.data() + offset, pixels, key); });
    check([&](uint8_t* out) { rows::CopyKeyedTinted(out + offset, src.data() + offset, pixels, key, tint); },
          [&](uint8_t* out) { rows::scalar::CopyKeyedTinted(out + offset, src.data() + offset, pixels, key, tint); });
    check([&](uint8_t* out) { rows::BlendKeyed(out + offset, src.data() + offset, pixels, key, alpha); },
          [&](uint8_t* out) { rows::scalar::BlendKeyed(out + offset, src.data() + offset, pixels, key, alpha); });
    check([&](uint8_t* out) { rows::Blend(out + offset, a.data() + offset, b.data() + offset, bytes, alpha); },
          [&](uint8_t* out) { rows::scalar::Blend(out + offset, a.data() + offset, b.data() + offset, bytes, alpha); });
    check([&](uint8_t* out) { rows::BlendWeighted(out + offset, a.data() + offset, b.data() + offset, bytes, weights.data()); },
          [&](uint8_t* out) { rows::scalar::BlendWeighted(out + offset, a.data() + offset, b.data() + offset, bytes, weights.data()); });
    check([&](uint8_t* out) { rows::BlendRamp(out + offset, a.data() + offset, b.data() + offset, bytes, ramp.data(), shift); },
          [&](uint8_t* out) { rows::scalar::BlendRamp(out + offset, a.data() + offset, b.data() + offset, bytes, ramp.data(), shift); });
  }
}

// Every vector path the processor runs, on the same rows: every length from 0 to 40 pixels
// (whole blocks and every tail) and then random ones, starting at every byte offset, so rows
// begin and end at odd addresses.
TEST(BlitReference, VectorRowsEqualScalarRows) {
  const rows::VectorPath chosen = rows::ActivePath();
  for (rows::VectorPath path : rows::AvailablePaths()) {
    SCOPED_TRACE(static_cast<int>(path));
    rows::UsePath(path);
    // Confirms the switch took effect, so a failure is traced to the path that actually ran.
    ASSERT_EQ(rows::ActivePath(), path);
    CheckRowsAgainstScalar();
  }
  rows::UsePath(chosen);
}

}  // namespace
}  // namespace lume::gfx

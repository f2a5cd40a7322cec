// The `.TIM` format: the generator, round trips, the documented layout and refused files.
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/scramble_random.h"
#include "gfx/tim_format.h"
#include "picture_test_support.h"

namespace lume::gfx {
namespace {

using testing::FillRandom;
using testing::SameCanvas;

// The expected outputs for seed 1 follow the step checked below: the state becomes state × 214013
// + 2531011, and each output is bits 16 to 30 of the new state.
TEST(ScrambleRandomTest, StepsTheDocumentedGenerator) {
  ScrambleRandom random(1);
  const uint32_t expected[] = {41, 18467, 6334, 26500, 19169};
  for (uint32_t value : expected) EXPECT_EQ(random.Next(), value);
  // The all-ones seed checks that the multiply wraps modulo 2^32; the expected value is computed
  // in unsigned 32-bit arithmetic, which wraps the same way.
  ScrambleRandom wraps(0xFFFFFFFF);
  EXPECT_EQ(wraps.Next(), ((0xFFFFFFFFu * 214013u + 2531011u) >> 16) & 0x7FFF);
}

TEST(TimFormatTest, RoundTripsEveryWidthAndSeed) {
  const int32_t widths[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 800};
  // The seeds include zero and all ones, the two extremes of the seed range.
  const uint32_t seeds[] = {0, 1, 0x12345678, 0xFFFFFFFF};
  for (int32_t width : widths) {
    int32_t height = width == 800 ? 600 : 5;
    Canvas original;
    FillRandom(original, width, height, static_cast<uint32_t>(width));
    for (uint32_t seed : seeds) {
      SCOPED_TRACE("width " + std::to_string(width) + " seed " + std::to_string(seed));
      std::vector<uint8_t> file = WriteTim(original, seed);
      // The file is the header plus height rows of stride bytes: width 5 and height 5 give stride
      // 16, so TimHeaderSize + 80.
      ASSERT_EQ(file.size(), TimHeaderSize + static_cast<size_t>(height) * original.stride);
      Canvas loaded;
      ASSERT_EQ(ReadTim(file, loaded), TimStatus::Ok);
      EXPECT_EQ(loaded.stride, ((width * 3 + 3) / 4) * 4);
      // Here, unlike `.tic`, sizeImage includes the padding: height × stride.
      EXPECT_EQ(loaded.header.sizeImage, static_cast<uint32_t>(height * loaded.stride));
      EXPECT_EQ(loaded.header.bitCount, 24);
      // Every byte, row padding included, comes back.
      EXPECT_EQ(std::memcmp(loaded.Bits(), original.Bits(), static_cast<size_t>(height) * loaded.stride), 0);
    }
  }
}

// Width 1 uses 3 bytes, so the stride is 4; the padding byte at offset 3 of each row must come
// back as written, not zeroed.
TEST(TimFormatTest, WidthOneHasStrideFourWithAPaddingByte) {
  Canvas original;
  FillRandom(original, 1, 3, 9);
  std::vector<uint8_t> file = WriteTim(original, 77);
  // Three rows of four bytes each follow the header.
  EXPECT_EQ(file.size(), TimHeaderSize + 3 * 4);
  Canvas loaded;
  ASSERT_EQ(ReadTim(file, loaded), TimStatus::Ok);
  EXPECT_EQ(loaded.stride, 4);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(loaded.Bits()[row * 4 + 3], original.Bits()[row * 4 + 3]);
}

TEST(TimFormatTest, TwoSeedsGiveDifferentBytesAndTheSameCanvas) {
  Canvas original;
  FillRandom(original, 37, 11, 3);
  std::vector<uint8_t> a = WriteTim(original, 1000);
  std::vector<uint8_t> b = WriteTim(original, 1001);
  // The comparison starts at byte 512, where the scrambled area begins in the layout built below.
  EXPECT_NE(std::vector<uint8_t>(a.begin() + 512, a.end()), std::vector<uint8_t>(b.begin() + 512, b.end()));
  Canvas fromA;
  Canvas fromB;
  ASSERT_EQ(ReadTim(a, fromA), TimStatus::Ok);
  ASSERT_EQ(ReadTim(b, fromB), TimStatus::Ok);
  EXPECT_TRUE(SameCanvas(fromA, fromB));
}

// A file assembled here from the layout alone: plain seed bytes, a scrambled header area and
// pixels keyed by the 513th output onwards. Bytes outside the read fields are arbitrary.
std::vector<uint8_t> HandMadeTim(int32_t width, int32_t height, int32_t stride, const char* magic, uint32_t seed,
                                 size_t pixelBytes) {
  // Every byte starts as filler 0xA5, so a reader that touched any other header byte would see
  // arbitrary data.
  std::vector<uint8_t> file(TimHeaderSize + pixelBytes, 0xA5);
  // plain holds the unscrambled bytes of file offsets 512 to 1023, so put takes a file offset and
  // subtracts 512.
  uint8_t plain[512];
  std::memset(plain, 0x5A, sizeof plain);
  auto put = [&](size_t at, int32_t value) { std::memcpy(plain + at - 512, &value, 4); };
  // The fields ReadTim checks: width at 584, height at 668, stride at 698 and the magic string at
  // 734.
  put(584, width);
  put(668, height);
  put(698, stride);
  // The terminator is copied too, so "TIM Data Ver 1.000" cannot pass as a prefix match of the
  // expected magic.
  std::memcpy(plain + 734 - 512, magic, std::strlen(magic) + 1);
  const size_t seedAt[4] = {18, 42, 98, 118};
  // The four seed bytes sit unscrambled at four scattered offsets, lowest byte first.
  for (int i = 0; i < 4; ++i) file[seedAt[i]] = static_cast<uint8_t>(seed >> (8 * i));
  ScrambleRandom random(seed);
  // Each header byte is stored as its plain value plus the low byte of the next output, modulo
  // 256; this uses the first 512 outputs.
  for (int i = 0; i < 512; ++i) file[512 + i] = static_cast<uint8_t>(plain[i] + (random.Next() & 0xFF));
  uint8_t key[4096];
  // The next 4096 outputs form the pixel key table.
  for (uint8_t& entry : key) entry = static_cast<uint8_t>(random.Next() & 0xFF);
  // Pixel byte i is stored as i × 7 + key[i % 4096], modulo 256, so a correct reader recovers i ×
  // 7, and the table repeats every 4096 bytes.
  for (size_t i = 0; i < pixelBytes; ++i) file[TimHeaderSize + i] = static_cast<uint8_t>(i * 7 + key[i % 4096]);
  return file;
}

TEST(TimFormatTest, ReadsAFileMadeFromTheLayout) {
  int32_t width = 3000;  // 9000 bytes a row: the key table wraps inside the first row
  std::vector<uint8_t> file = HandMadeTim(width, 2, 9000, "TIM Data Ver 1.00", 0xCAFEBABE, 18000);
  Canvas canvas;
  ASSERT_EQ(ReadTim(file, canvas), TimStatus::Ok);
  EXPECT_EQ(canvas.Width(), 3000);
  EXPECT_EQ(canvas.Height(), 2);
  // Bytes 4095 and 4096 lie on either side of the table's wrap, and 17999 is the last byte of the
  // second row.
  for (size_t i : {size_t{0}, size_t{4095}, size_t{4096}, size_t{17999}}) {
    EXPECT_EQ(canvas.Bits()[i], static_cast<uint8_t>(i * 7)) << i;
  }
}

TEST(TimFormatTest, RefusesBadFilesAndKeepsTheOldPicture) {
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    TimStatus status;
  };
  const char* magic = "TIM Data Ver 1.00";
  // A valid file: width 4 needs 12 bytes a row with no padding, and two rows make 24 pixel bytes.
  std::vector<uint8_t> good = HandMadeTim(4, 2, 12, magic, 5, 24);
  // 1023 bytes are too few for the header. A size of 16385 in either direction is refused. The
  // stride must be exactly the padded width, so 8 and 16 both fail for width 4. One missing pixel
  // byte already counts as short.
  std::vector<Case> cases = {
      {"empty", {}, TimStatus::ShortHeader},
      {"header cut", std::vector<uint8_t>(good.begin(), good.begin() + 1023), TimStatus::ShortHeader},
      {"other version", HandMadeTim(4, 2, 12, "TIM Data Ver 1.01", 5, 24), TimStatus::WrongMagic},
      {"lower case", HandMadeTim(4, 2, 12, "tim data ver 1.00", 5, 24), TimStatus::WrongMagic},
      {"longer magic", HandMadeTim(4, 2, 12, "TIM Data Ver 1.000", 5, 24), TimStatus::WrongMagic},
      {"zero width", HandMadeTim(0, 2, 0, magic, 5, 24), TimStatus::BadSize},
      {"negative width", HandMadeTim(-4, 2, 12, magic, 5, 24), TimStatus::BadSize},
      {"zero height", HandMadeTim(4, 0, 12, magic, 5, 24), TimStatus::BadSize},
      {"negative height", HandMadeTim(4, -2, 12, magic, 5, 24), TimStatus::BadSize},
      {"absurd width", HandMadeTim(16385, 1, 49156, magic, 5, 49156), TimStatus::BadSize},
      {"absurd height", HandMadeTim(1, 16385, 4, magic, 5, 4 * 16385), TimStatus::BadSize},
      {"huge height", HandMadeTim(1, 0x7FFFFFFF, 4, magic, 5, 24), TimStatus::BadSize},
      {"stride too small", HandMadeTim(4, 2, 8, magic, 5, 24), TimStatus::BadStride},
      {"stride padded", HandMadeTim(4, 2, 16, magic, 5, 32), TimStatus::BadStride},
      {"negative stride", HandMadeTim(4, 2, -12, magic, 5, 24), TimStatus::BadStride},
      {"pixels one short", HandMadeTim(4, 2, 12, magic, 5, 23), TimStatus::ShortPixels},
      {"no pixels", HandMadeTim(4, 2, 12, magic, 5, 0), TimStatus::ShortPixels},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas canvas;
    FillRandom(canvas, 3, 3, 1);
    Canvas before;
    // Filled with the same seed as canvas, so it is an untouched copy to compare against.
    FillRandom(before, 3, 3, 1);
    EXPECT_EQ(ReadTim(c.file, canvas), c.status);
    EXPECT_TRUE(SameCanvas(canvas, before));
  }
  // Extra bytes after the pixels are not read.
  std::vector<uint8_t> longer = good;
  // One hundred extra bytes past the 24 pixel bytes must not make the read fail.
  longer.resize(good.size() + 100, 0xEE);
  Canvas canvas;
  EXPECT_EQ(ReadTim(longer, canvas), TimStatus::Ok);
}

}  // namespace
}  // namespace lume::gfx

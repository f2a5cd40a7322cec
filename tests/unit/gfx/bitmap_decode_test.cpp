// Our bitmap reader: every depth and layout against files assembled here, run-length codes,
// and the files it must refuse.
#include <gtest/gtest.h>

#include "bitmap_builder.h"
#include "picture_test_support.h"
#include "platform/picture_decode.h"

namespace lume::gfx {
namespace {

using testing::BitmapLayout;
using testing::BuildBitmap;

::testing::AssertionResult Same(const platform::Picture24& a, const platform::Picture24& b) {
  // The sizes are compared first because SamePixels walks both pictures with the first one's width
  // and height.
  if (a.width != b.width || a.height != b.height) return ::testing::AssertionFailure() << "size differs";
  return testing::SamePixels(a.bits.data(), a.stride, b.bits.data(), b.stride, a.width, a.height);
}

TEST(BitmapDecodeTest, ReadsEveryDepthAndLayout) {
  struct Case {
    const char* what;
    BitmapLayout layout;
  };
  std::vector<Case> cases;
  auto add = [&](const char* what, BitmapLayout layout) { cases.push_back({what, layout}); };
  BitmapLayout s;
  // The widths make rows end mid-byte and vary the padding: 9 one-bit pixels spill into a second
  // byte, 33 into a second 4-byte word.
  for (int32_t width : {1, 2, 3, 5, 9, 33}) {
    for (int bits : {1, 4, 8, 16, 24, 32}) {
      s = BitmapLayout{};
      s.width = width;
      s.bitCount = bits;
      // A seed for each width and depth gives each case its own pixels; the top-down copy reuses
      // the same seed.
      s.seed = static_cast<uint32_t>(width * 100 + bits);
      add("plain", s);
      s.topDown = true;
      add("top-down", s);
    }
  }
  s = BitmapLayout{};
  s.bitCount = 8;
  s.colourCount = 10;  // indexes 10..255 fall outside the stored palette
  s.width = 40;
  add("short palette", s);
  s = BitmapLayout{};
  s.bitCount = 4;
  // Three of sixteen entries are stored, so indexes 3 to 15 must come out black.
  s.colourCount = 3;
  add("short 4-bit palette", s);
  for (int bits : {1, 4, 8, 24}) {
    s = BitmapLayout{};
    s.coreHeader = true;
    s.bitCount = bits;
    s.width = 7;
    add("core header", s);
  }
  s = BitmapLayout{};
  s.bitCount = 16;
  s.compression = 3;
  s.masks[0] = 0xF800;
  s.masks[1] = 0x07E0;
  s.masks[2] = 0x001F;
  add("565", s);
  s.masks[0] = 0x0F00;
  s.masks[1] = 0x00F0;
  s.masks[2] = 0x000F;
  add("444", s);
  s.bitCount = 32;
  // Channels wider than 8 bits keep their top 8, so the low two bits of each are dropped.
  s.masks[0] = 0x3FF00000;
  s.masks[1] = 0x000FFC00;
  s.masks[2] = 0x000003FF;
  s.topDown = true;
  add("10-bit channels", s);
  // Red sits in the lowest byte and blue in the highest, the reverse of the default order.
  s.masks[0] = 0x000000FF;
  s.masks[1] = 0x0000FF00;
  s.masks[2] = 0x00FF0000;
  add("swapped 8-bit channels", s);
  // With no green mask the expected green is 0 in every pixel.
  s.masks[1] = 0;
  add("missing channel", s);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " width " + std::to_string(c.layout.width) + " bits " +
                 std::to_string(c.layout.bitCount));
    testing::BuiltBitmap built = BuildBitmap(c.layout);
    platform::PictureDecodeResult result = platform::DecodeBitmap(built.file);
    ASSERT_TRUE(result.picture) << result.reason;
    EXPECT_TRUE(Same(*result.picture, built.expected));
  }
}

// An 8-bit palette of distinct colours: entry i is (i, 2i, 3i) in blue, green, red.
std::vector<uint8_t> RunLengthFile(int bits, int32_t width, int32_t height, const std::vector<uint8_t>& codes) {
  std::vector<uint8_t> file(54 + 256 * 4, 0);
  file[0] = 'B';
  file[1] = 'M';
  // The pixel offset is the size before the codes are appended, so the codes start right after the
  // palette.
  testing::Put32(file, 10, static_cast<uint32_t>(file.size()));
  testing::Put32(file, 14, 40);
  testing::Put32(file, 18, static_cast<uint32_t>(width));
  testing::Put32(file, 22, static_cast<uint32_t>(height));
  testing::Put16(file, 26, 1);
  testing::Put16(file, 28, bits);
  // Compression 1 and 2 are the run-length codes for 8 and 4 bits.
  testing::Put32(file, 30, bits == 8 ? 1 : 2);
  for (int i = 0; i < 256; ++i) {
    file[54 + i * 4] = static_cast<uint8_t>(i);
    file[54 + i * 4 + 1] = static_cast<uint8_t>(2 * i);
    file[54 + i * 4 + 2] = static_cast<uint8_t>(3 * i);
  }
  file.insert(file.end(), codes.begin(), codes.end());
  return file;
}

// The palette index each pixel shows (-1 for black pixels no code reached), top row first.
std::vector<std::vector<int>> Indexes(const platform::Picture24& picture) {
  std::vector<std::vector<int>> rows;
  for (int32_t y = 0; y < picture.height; ++y) {
    std::vector<int> row;
    for (int32_t x = 0; x < picture.width; ++x) {
      const uint8_t* p = picture.Row(y) + x * 3;
      // Entry 0 is black as well, so the cases never draw index 0.
      row.push_back(p[0] == 0 && p[1] == 0 && p[2] == 0 ? -1 : p[0]);
      if (row.back() >= 0) {
        // Green and red must be 2 and 3 times blue, modulo 256, or the pixel did not come from the
        // palette.
        EXPECT_TRUE(p[1] == static_cast<uint8_t>(2 * p[0]) && p[2] == static_cast<uint8_t>(3 * p[0]));
      }
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(BitmapDecodeTest, DecodesRunLengthCodes) {
  struct Case {
    const char* what;
    int bits;
    std::vector<uint8_t> codes;
    std::vector<std::vector<int>> expected;  // top row first
  };
  // Codes fill rows from the bottom. First case: a run of two 1s; a literal of three, 5, 7, 9,
  // whose 9 falls past width 4 and whose pad byte keeps the codes even; end of line; a jump one
  // right and one up, to the top row; two 3s; end of bitmap. In the 4-bit case a run of five
  // alternates 1 and 2 with its fifth pixel clipped, and a literal's pixels come from its nibbles,
  // high nibble first.
  std::vector<Case> cases = {
      {"RLE8 runs, literal with clipping, jump, end",
       8,
       {2, 1, 0, 3, 5, 7, 9, 0, /* end of line */ 0, 0, /* jump +1, +1 */ 0, 2, 1, 1, 2, 3, 0, 1},
       {{-1, 3, 3, -1}, {-1, -1, -1, -1}, {1, 1, 5, 7}}},
      {"RLE8 data ending without an end code", 8, {4, 6, 0, 0, 1}, {{-1, -1, -1, -1}, {-1, -1, -1, -1}, {6, 6, 6, 6}}},
      {"RLE8 jump past the last row", 8, {1, 4, 0, 2, 0, 9, 3, 8}, {{-1, -1, -1, -1}, {-1, -1, -1, -1}, {4, -1, -1, -1}}},
      {"RLE4 alternating run and literal",
       4,
       {5, 0x12, 0, 0, 0, 3, 0x34, 0x50, 0, 0, 0, 4, 0x67, 0x89, 0, 1},
       {{6, 7, 8, 9}, {3, 4, 5, -1}, {1, 2, 1, 2}}},
      {"RLE4 literal cut off by the end of the data", 4, {0, 8, 0x11}, {{-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every picture is 4 x 3. A run after a jump past the last row draws nothing, and a literal
    // whose bytes run past the data draws none of its pixels.
    platform::PictureDecodeResult result = platform::DecodeBitmap(RunLengthFile(c.bits, 4, 3, c.codes));
    ASSERT_TRUE(result.picture) << result.reason;
    EXPECT_EQ(Indexes(*result.picture), c.expected);
  }
}

// Every file here must be refused with a reason, never turned into a picture.
TEST(BitmapDecodeTest, RefusesDamagedFiles) {
  testing::BuiltBitmap good = BuildBitmap(BitmapLayout{});
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
  };
  // Copies the good file with one little-endian field overwritten, 4 or 2 bytes wide.
  auto with = [&](size_t at, uint32_t value, int bytes = 4) {
    std::vector<uint8_t> file = good.file;
    if (bytes == 4) testing::Put32(file, at, value);
    if (bytes == 2) testing::Put16(file, at, value);
    return file;
  };
  BitmapLayout indexed;
  indexed.bitCount = 8;
  testing::BuiltBitmap palette = BuildBitmap(indexed);
  BitmapLayout fields;
  fields.bitCount = 16;
  fields.compression = 3;
  // The red mask's set bits have a gap in them; green and blue stay at 0.
  fields.masks[0] = 0xF0F0;
  std::vector<Case> cases = {
      {"empty", {}},
      {"magic only", {'B', 'M'}},
      {"header cut", std::vector<uint8_t>(good.file.begin(), good.file.begin() + 40)},
      {"last pixel row cut", std::vector<uint8_t>(good.file.begin(), good.file.end() - 1)},
      {"palette cut", std::vector<uint8_t>(palette.file.begin(), palette.file.begin() + 54 + 100)},
      {"zero width", with(18, 0)},
      {"negative width", with(18, static_cast<uint32_t>(-5))},
      {"absurd width", with(18, 16385)},
      {"zero height", with(22, 0)},
      {"absurd height", with(22, 16385)},
      {"absurd top-down height", with(22, static_cast<uint32_t>(-16385))},
      {"lowest height", with(22, 0x80000000u)},
      {"two bits a pixel", with(28, 2, 2)},
      {"JPEG inside", with(30, 4)},
      {"unknown header size", with(14, 20)},
      {"pixels past the end", with(10, 0xFFFFFF00u)},
      {"scattered mask", BuildBitmap(fields).file},
      {"top-down run-length", RunLengthFile(8, 4, 3, {0, 1})},
  };
  // Writing -3 as the height makes the run-length file top-down; cases.back() is still that file
  // because the short-mask case is pushed only after this.
  testing::Put32(cases.back().file, 22, static_cast<uint32_t>(-3));
  // A 44-byte header with bit fields: too short to hold the three masks, and only a 40-byte
  // header is followed by them, so the bytes after it are pixels (here shaped as good masks).
  std::vector<uint8_t> shortMasks(14 + 44 + 8, 0);
  shortMasks[0] = 'B';
  shortMasks[1] = 'M';
  // Pixel data starts at 58, right after the 44-byte header.
  testing::Put32(shortMasks, 10, 14 + 44);
  testing::Put32(shortMasks, 14, 44);
  testing::Put32(shortMasks, 18, 1);
  testing::Put32(shortMasks, 22, 2);
  testing::Put16(shortMasks, 26, 1);
  testing::Put16(shortMasks, 28, 16);
  testing::Put32(shortMasks, 30, 3);
  // The first mask falls in the header's last four bytes; the other two fill the two 4-byte pixel
  // rows of this 1 x 2, 16-bit picture.
  testing::Put32(shortMasks, 54, 0xF800);
  testing::Put32(shortMasks, 58, 0x07E0);
  testing::Put32(shortMasks, 62, 0x001F);
  cases.push_back({"masks past a short header", shortMasks});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::PictureDecodeResult result = platform::DecodeBitmap(c.file);
    EXPECT_FALSE(result.picture);
    EXPECT_FALSE(result.reason.empty());
  }
}

// At three bytes a pixel, widths 1 to 4 leave 1, 2, 3 and 0 bytes of row padding, width 5 leaves 1
// again, and 800 gives a long row.
TEST(BitmapDecodeTest, WriterRoundTrips) {
  for (int32_t width : {1, 2, 3, 4, 5, 800}) {
    platform::Picture24 picture = testing::RandomPicture(width, 3, static_cast<uint32_t>(width));
    platform::PictureDecodeResult result = platform::DecodeBitmap(platform::EncodeBitmap(picture));
    ASSERT_TRUE(result.picture) << result.reason;
    EXPECT_TRUE(Same(*result.picture, picture));
  }
}

}  // namespace
}  // namespace lume::gfx

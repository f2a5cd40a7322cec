// The `.tic` format: round trips, key recovery and refused files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "gfx/tic_format.h"
#include "picture_test_support.h"
#include "platform/headless_options.h"
#include "platform/png_writer.h"

namespace lume::gfx {
namespace {

using testing::RandomPicture;
using testing::SamePicture;

// Writes the picture as a real PNG file and returns its bytes, so tests can wrap actual PNG data
// in a `.tic` container; binary mode and the stream iterator read every byte unchanged up to the
// end.
std::vector<uint8_t> PngFile(const platform::Picture24& picture) {
  // Each test has its own folder: ctest runs the tests of this file side by side.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string path = testing::ScratchFolder(std::string("png.") + test->name()) + "picture.png";
  EXPECT_TRUE(platform::WritePng(path, {picture.bits.data(), picture.width, picture.height, picture.stride}));
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Widths 1 to 9 give every remainder of three bytes a pixel modulo four, so rows need 1, 2, 3 or 0
// padding bytes; 800 by 600 is a full screen.
TEST(TicFormatTest, RoundTripsBitmapsOfEveryWidth) {
  for (int32_t width : {1, 2, 3, 4, 5, 6, 7, 8, 9, 800}) {
    int32_t height = width == 800 ? 600 : 4;
    // The width doubles as the random seed, so each size gets different but repeatable pixels.
    platform::Picture24 picture = RandomPicture(width, height, static_cast<uint32_t>(width));
    std::vector<uint8_t> file = WriteTic(platform::EncodeBitmap(picture), DefaultTicKey);
    Canvas canvas;
    TicReadResult result = ReadTic(file, DefaultTicKey, canvas);
    ASSERT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(result.key, DefaultTicKey);
    EXPECT_TRUE(SamePicture(canvas, picture));
    // The stride is the row's byte count rounded up to a multiple of four: width 5 gives 15 bytes,
    // so 16.
    EXPECT_EQ(canvas.stride, ((width * 3 + 3) / 4) * 4);
    // Here sizeImage counts pixel bytes without the row padding: width 5 and height 4 give 60, not
    // 4 × 16 = 64.
    EXPECT_EQ(canvas.header.sizeImage, static_cast<uint32_t>(width * height * 3));
  }
}

// Keys that differ only in their top byte give identical files, while a change in the lowest bit
// changes them; 5000 equal bytes make any effect of the key show.
TEST(TicFormatTest, OnlyTheLowTwentyFourBitsOfAKeyMatter) {
  std::vector<uint8_t> bytes(5000, 0x33);
  EXPECT_EQ(WriteTic(bytes, 0x12345678), WriteTic(bytes, 0xAB345678));
  EXPECT_NE(WriteTic(bytes, 0x12345678), WriteTic(bytes, 0x12345679));
}

// ReadTic is handed the default key but must still read files written with random keys and report
// the key it actually used, cut to its low 24 bits.
TEST(TicFormatTest, RecoversTheKeysOfFilesWrittenWithOtherKeys) {
  platform::Picture24 picture = RandomPicture(13, 7, 5);
  std::vector<uint8_t> bitmap = platform::EncodeBitmap(picture);
  std::vector<uint8_t> png = PngFile(picture);
  std::mt19937 random(2024);
  for (int round = 0; round < 8; ++round) {
    uint32_t key = static_cast<uint32_t>(random());
    // Both a bitmap and a PNG are wrapped, so recovery has to work from either kind of header.
    for (const std::vector<uint8_t>* source : {&bitmap, &png}) {
      SCOPED_TRACE("key " + std::to_string(key) + (source == &png ? " PNG" : " bitmap"));
      std::vector<uint8_t> file = WriteTic(*source, key);
      Canvas canvas;
      TicReadResult result = ReadTic(file, DefaultTicKey, canvas);
      ASSERT_TRUE(result.ok) << result.reason;
      // A key of 0xAB345678, for example, comes back as 0x345678.
      EXPECT_EQ(result.key, key & 0xFFFFFF);
      EXPECT_TRUE(SamePicture(canvas, picture));
      EXPECT_EQ(FindTicKey(file, DefaultTicKey), key & 0xFFFFFF);
      // When the given key already decodes the file, FindTicKey returns it unchanged, top byte
      // included, rather than the masked form.
      EXPECT_EQ(FindTicKey(file, key), key);  // a key that works is kept as given
    }
  }
}

// For JPEG and both GIF headers the key candidates must include the real key, cut to 24 bits, and
// number at most four.
TEST(TicFormatTest, CandidatesComeFromEveryKnownHeader) {
  const std::vector<std::vector<uint8_t>> headers = {
      {0xFF, 0xD8, 0xFF, 0xE0},
      {'G', 'I', 'F', '8', '7', 'a'},
      {'G', 'I', 'F', '8', '9', 'a'},
  };
  std::mt19937 random(7);
  for (const std::vector<uint8_t>& header : headers) {
    for (int round = 0; round < 4; ++round) {
      uint32_t key = static_cast<uint32_t>(random());
      std::vector<uint8_t> plain = header;
      // The bytes after the header are one repeated filler value, so the rest of the file gives no
      // hint of the key.
      plain.resize(64, 0x42);
      std::vector<uint32_t> candidates = TicKeyCandidates(WriteTic(plain, key));
      EXPECT_NE(std::find(candidates.begin(), candidates.end(), key & 0xFFFFFF), candidates.end());
      EXPECT_LE(candidates.size(), 4u);
    }
  }
}

// Every bad file must fail with a non-empty reason and leave the canvas exactly as it was.
TEST(TicFormatTest, RefusesGarbageAndTruncatedPicturesAndKeepsTheCanvas) {
  platform::Picture24 picture = RandomPicture(20, 10, 9);
  std::vector<uint8_t> bitmap = platform::EncodeBitmap(picture);
  // Half a bitmap keeps its header but loses most of its pixels.
  std::vector<uint8_t> truncated(bitmap.begin(), bitmap.begin() + bitmap.size() / 2);
  std::vector<uint8_t> png = PngFile(picture);
  std::vector<uint8_t> pngCut(png.begin(), png.begin() + png.size() - 20);
  std::vector<uint8_t> garbage(3000);
  std::mt19937 random(11);
  for (uint8_t& byte : garbage) byte = static_cast<uint8_t>(random());
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"one byte", {0x42}},
      {"garbage", garbage},
      {"bitmap cut in half", WriteTic(truncated, DefaultTicKey)},
      {"bitmap cut, other key", WriteTic(truncated, 99)},
      {"PNG cut", WriteTic(pngCut, DefaultTicKey)},
      {"header only", WriteTic(std::vector<uint8_t>(bitmap.begin(), bitmap.begin() + 18), DefaultTicKey)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas canvas;
    canvas.Create(2, 2);
    // A 2 by 2 canvas with a marker byte of 77 shows any resize or partial write made before the
    // read gave up.
    canvas.Bits()[0] = 77;
    TicReadResult result = ReadTic(c.file, DefaultTicKey, canvas);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(canvas.Width(), 2);
    EXPECT_EQ(canvas.Bits()[0], 77);
  }
}

}  // namespace
}  // namespace lume::gfx

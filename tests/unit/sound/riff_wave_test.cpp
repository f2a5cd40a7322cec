// The RIFF WAVE chunk walk and its writer.
#include <gtest/gtest.h>

#include "sound/riff_wave.h"
#include "tests/unit/sound/sound_test_support.h"

namespace lume::sound {
namespace {

using testing::ReadFile;

// A mono 16-bit PCM format at 8000 samples per second; its byte rate of 16000 and block align of 2
// follow from one channel of two-byte samples, and these are the values the read-back checks.
const platform::WaveFormat Mono8k{platform::WaveFormatPcm, 1, 8000, 16000, 2, 16, 0};

// Stores `value` little-endian into four bytes that already exist at `at`; if they would run past
// the end, the ASSERT returns from this helper and fails the test.
void PutLittle32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  ASSERT_LE(at + 4, bytes.size());
  for (size_t i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
}

// Both format chunk sizes must round-trip, and the 7 data bytes test the pad byte: the file length
// stays even while the data read back is still 7 bytes.
TEST(RiffWave, WrittenFilesReadBackWithTheirFormatAndSamples) {
  const std::vector<uint8_t> samples = {1, 2, 3, 4, 5, 6, 7};  // odd: the writer pads the chunk
  for (uint32_t formatBytes : {16u, 18u}) {
    std::vector<uint8_t> file = WriteWave(Mono8k, samples, formatBytes);
    EXPECT_EQ(file.size() % 2, 0u);
    WaveReadResult read = ReadWave(file);
    ASSERT_EQ(read.error, WaveReadError::None) << read.reason;
    EXPECT_EQ(read.format.channels, 1);
    EXPECT_EQ(read.format.samplesPerSecond, 8000u);
    EXPECT_EQ(read.format.blockAlign, 2);
    EXPECT_EQ(std::vector<uint8_t>(read.data.begin(), read.data.end()), samples);
  }
}

// With a 16-byte format chunk, the reader still takes an 18-byte record, so `extraSize` comes from
// the bytes after the chunk. The expected value is those two letters little-endian: 'd' is the low
// byte and 'a' the high byte.
TEST(RiffWave, SixteenByteFormatChunkReadsEighteenBytesFromItsStart) {
  std::vector<uint8_t> file = WriteWave(Mono8k, std::vector<uint8_t>(8, 9), 16);
  WaveReadResult read = ReadWave(file);
  ASSERT_EQ(read.error, WaveReadError::None);
  // The last two bytes of the record are the first two of the next chunk's id, "da".
  EXPECT_EQ(read.format.extraSize, 'd' | ('a' << 8));
}

TEST(RiffWave, SkipsOtherChunksWithTheirPadByte) {
  std::vector<uint8_t> file = WriteWave(Mono8k, std::vector<uint8_t>(4, 7), 16);
  // A 3-byte "LIST" chunk (padded to 4) between the format and the samples.
  std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Offset 36 is where the data chunk starts: the 12-byte RIFF header plus the 8-byte format
  // header and its 16 bytes (12 + 8 + 16 = 36).
  file.insert(file.begin() + 36, list.begin(), list.end());
  // The RIFF size at offset 4 counts every byte after the first eight, so it is rewritten after
  // the insert to keep the form covering both chunks.
  PutLittle32(file, 4, static_cast<uint32_t>(file.size() - 8));
  WaveReadResult read = ReadWave(file);
  ASSERT_EQ(read.error, WaveReadError::None) << read.reason;
  EXPECT_EQ(read.data.size(), 4u);
}

// Every case must fail with its own error, give a non-empty reason and hand back no data.
TEST(RiffWave, DamagedFilesFailCleanly) {
  const std::vector<uint8_t> good = WriteWave(Mono8k, std::vector<uint8_t>(100, 1), 16);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    WaveReadError expected;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}, WaveReadError::NotRiffWave});
  {
    auto bytes = good;
    // Offset 8 holds the first letter of the form type.
    bytes[8] = 'X';
    cases.push_back({"form is not WAVE", bytes, WaveReadError::NotRiffWave});
  }
  // The format record spans bytes 20 to 36, so 30 bytes end inside it.
  cases.push_back({"cut inside the format record", std::vector<uint8_t>(good.begin(), good.begin() + 30),
                   WaveReadError::NoFormat});
  {
    auto bytes = good;
    // Offset 16 is the format chunk's size field. An oversized claim here is reported as NoData,
    // not NoFormat.
    PutLittle32(bytes, 16, 0xFFFFFF00u);  // format chunk claims far more than the file
    cases.push_back({"format chunk larger than the file", bytes, WaveReadError::NoData});
  }
  {
    auto bytes = good;
    // Offset 36 is the first byte of the data chunk's id.
    bytes[36] = 'x';  // the data chunk is now an unknown chunk
    cases.push_back({"no data chunk", bytes, WaveReadError::NoData});
  }
  {
    auto bytes = good;
    // Offset 40 is the data chunk's size; the file holds 100 data bytes, so 101 is one byte too
    // many.
    PutLittle32(bytes, 40, 101);  // one byte more than the file holds
    cases.push_back({"data chunk larger than the file", bytes, WaveReadError::DataTruncated});
  }
  {
    auto bytes = good;
    // The largest 32-bit size must also be reported as DataTruncated.
    PutLittle32(bytes, 40, 0xFFFFFFFFu);
    cases.push_back({"data chunk of 4 GiB", bytes, WaveReadError::DataTruncated});
  }
  for (const Case& c : cases) {
    WaveReadResult read = ReadWave(c.bytes);
    EXPECT_EQ(read.error, c.expected) << c.what;
    EXPECT_FALSE(read.error != WaveReadError::None && read.reason.empty()) << c.what;
    EXPECT_TRUE(read.data.empty()) << c.what;
  }
}

// A RIFF size of 4 covers only the form type, so the chunks can only be found by reading on to the
// end of the buffer.
TEST(RiffWave, FormIsReadToTheFilesEndWhenItsSizeIsWrong) {
  std::vector<uint8_t> file = WriteWave(Mono8k, std::vector<uint8_t>(10, 3), 16);
  PutLittle32(file, 4, 4);  // a writer that never filled in the size
  EXPECT_EQ(ReadWave(file).error, WaveReadError::None);
}

TEST(RiffWave, RealWaveFilesRead) {
  std::vector<uint8_t> file = ReadFile(testing::AlsaSounds + "Front_Center.wav");
  // ReadFile returns an empty vector when the file can't be opened, which is taken to mean the
  // package is absent.
  if (file.empty()) GTEST_SKIP() << "alsa-utils is not installed";
  WaveReadResult read = ReadWave(file);
  ASSERT_EQ(read.error, WaveReadError::None) << read.reason;
  EXPECT_EQ(read.format.formatTag, platform::WaveFormatPcm);
  EXPECT_EQ(read.format.channels, 1);
  EXPECT_EQ(read.format.samplesPerSecond, 48000u);
  EXPECT_GT(read.data.size(), 10000u);
}

}  // namespace
}  // namespace lume::sound

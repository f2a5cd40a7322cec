// `.voi` files: the prefix, and decoding to a WAVE image checked against the reference decoder
// (oggdec) on Ogg Vorbis files that Debian ships.
#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string_view>

#include "sound/riff_wave.h"
#include "sound/voi_decoder.h"
#include "sound/voi_file.h"
#include "tests/unit/sound/sound_test_support.h"

namespace lume::sound {
namespace {

using testing::ReadFile;
using testing::WriteFile;

class VoiTest : public testing::SoundTest {
 protected:
  // The samples oggdec decodes from `ogg` (16-bit signed little-endian), or nothing when the
  // tool is missing.
  std::vector<uint8_t> ReferencePcm(const std::string& ogg) {
    std::string out = Path("reference.wav");
    std::string command = "oggdec -Q -o '" + out + "' '" + ogg + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return {};
    std::vector<uint8_t> file = ReadFile(out);
    WaveReadResult read = ReadWave(file);
    if (read.error != WaveReadError::None) return {};
    return std::vector<uint8_t>(read.data.begin(), read.data.end());
  }

  // A second of mono 22050 Hz sound, encoded by the reference encoder from a synthesised signal
  // into `ogg`; false when the encoder is missing.
  bool EncodeMonoSecond(const std::string& ogg) {
    std::vector<int16_t> mono(22050);
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = static_cast<int16_t>((i % 50) * 400 - 10000);
    platform::WaveFormat format{platform::WaveFormatPcm, 1, 22050, 44100, 2, 16, 0};
    WriteFile(Path("mono.wav"), WriteWave(format, testing::ToBytes(mono)));
    std::string command = "oggenc -Q -o '" + ogg + "' '" + Path("mono.wav") + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
  }

  int32_t Decode(const std::string& path, WaveImage& image, std::string* diagnostics = nullptr) {
    ::testing::internal::CaptureStderr();
    int32_t length = DecodeVoiToWave(path, 2, image);
    std::string written = ::testing::internal::GetCapturedStderr();
    if (diagnostics) *diagnostics = written;
    return length;
  }
};

TEST(VoiFile, WrapAndSplitAgree) {
  const std::vector<uint8_t> ogg = {'O', 'g', 'g', 'S', 1, 2, 3};
  for (int pad : {0, 5, 127}) {
    std::vector<uint8_t> voi = WrapVoi(ogg, pad);
    ASSERT_EQ(voi.size(), 32 + pad + ogg.size());
    EXPECT_EQ(voi[30], pad);
    VoiSplitResult split = SplitVoi(voi);
    ASSERT_TRUE(split.ok);
    EXPECT_EQ(std::vector<uint8_t>(voi.begin() + static_cast<long>(split.streamOffset), voi.end()), ogg);
  }
}

TEST(VoiFile, PadLengthIsSigned) {
  std::vector<uint8_t> voi(64, 0);
  voi[30] = 0xFB;  // -5
  EXPECT_EQ(SplitVoi(voi).streamOffset, 27u);
  voi[30] = 0x80;  // -128: before the file's start, so the stream follows the prefix
  EXPECT_EQ(SplitVoi(voi).streamOffset, 32u);
  EXPECT_FALSE(SplitVoi(std::vector<uint8_t>(31, 0)).ok);
}

TEST_F(VoiTest, RealOggFilesDecodeLikeTheReferenceDecoderWithAnyPad) {
  int checked = 0;
  for (const char* name : {"bell.oga", "complete.oga", "alarm-clock-elapsed.oga"}) {
    std::string ogg = testing::FreedesktopSounds + name;
    std::vector<uint8_t> reference = ReferencePcm(ogg);
    if (reference.empty()) continue;
    for (int pad : {0, 5, 127}) {
      std::string voi = Path("track.voi");
      WriteFile(voi, WrapVoi(ReadFile(ogg), pad));
      WaveImage image;
      int32_t length = Decode(voi, image);
      ASSERT_EQ(length, WaveImageHeaderBytes + static_cast<int32_t>(reference.size())) << name << " pad " << pad;
      std::vector<uint8_t> decoded(image.bytes.get() + WaveImageHeaderBytes, image.bytes.get() + length);
      EXPECT_TRUE(decoded == reference) << name << " pad " << pad;
      ++checked;
    }
  }
  if (checked == 0) GTEST_SKIP() << "sound-theme-freedesktop or vorbis-tools is not installed";
}

TEST_F(VoiTest, ImageHeaderDescribesTheStream) {
  if (!EncodeMonoSecond(Path("mono.ogg"))) GTEST_SKIP() << "vorbis-tools is not installed";
  WriteFile(Path("mono.voi"), WrapVoi(ReadFile(Path("mono.ogg")), 5));

  WaveImage image;
  int32_t length = Decode(Path("mono.voi"), image);
  ASSERT_GT(length, WaveImageHeaderBytes);
  const uint8_t* header = image.bytes.get();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(header), 4), "RIFF");
  EXPECT_EQ(ReadLittle32(header + 4), static_cast<uint32_t>(length - 8));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(header + 8), 8), "WAVEfmt ");
  EXPECT_EQ(ReadLittle32(header + 16), 18u);
  EXPECT_EQ(ReadLittle16(header + 20), 1);
  EXPECT_EQ(ReadLittle16(header + 22), 1);
  EXPECT_EQ(ReadLittle32(header + 24), 22050u);
  EXPECT_EQ(ReadLittle32(header + 28), 44100u);
  EXPECT_EQ(ReadLittle16(header + 32), 2);
  EXPECT_EQ(ReadLittle16(header + 34), 16);
  EXPECT_EQ(ReadLittle16(header + 36), 18);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(header + 38), 4), "data");
  EXPECT_EQ(ReadLittle32(header + 42), static_cast<uint32_t>(length - WaveImageHeaderBytes));
  EXPECT_EQ(length - WaveImageHeaderBytes, 22050 * 2);
  // The image reads as a WAVE file.
  WaveReadResult read = ReadWave(std::span<const uint8_t>(header, static_cast<size_t>(length)));
  EXPECT_EQ(read.error, WaveReadError::None);
}

// The CRC an Ogg page carries: polynomial 0x04C11DB7, most significant bit first, over the page
// with its own CRC field zero.
uint32_t OggPageCrc(std::span<const uint8_t> page) {
  uint32_t crc = 0;
  for (uint8_t byte : page) {
    crc ^= static_cast<uint32_t>(byte) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

TEST_F(VoiTest, AStreamLongerThanTheImageLimitIsRefusedBeforeItsMemoryIsHad) {
  if (!EncodeMonoSecond(Path("mono.ogg"))) GTEST_SKIP() << "vorbis-tools is not installed";
  std::vector<uint8_t> ogg = ReadFile(Path("mono.ogg"));
  // The last page's granule position gives the stream's length: made 2000 seconds, 88 200 000
  // bytes of 16-bit sound, more than the limit though far less than a buffer's largest size.
  const std::string_view capture = "OggS";
  size_t last = std::string_view(reinterpret_cast<const char*>(ogg.data()), ogg.size()).rfind(capture);
  ASSERT_NE(last, std::string_view::npos);
  const uint64_t granule = 22050ull * 2000;
  for (int i = 0; i < 8; ++i) ogg[last + 6 + i] = static_cast<uint8_t>(granule >> (8 * i));
  for (int i = 0; i < 4; ++i) ogg[last + 22 + i] = 0;
  const uint32_t crc = OggPageCrc(std::span<const uint8_t>(ogg).subspan(last));
  for (int i = 0; i < 4; ++i) ogg[last + 22 + i] = static_cast<uint8_t>(crc >> (8 * i));
  ASSERT_GT(22050.0 * 2000 * 2, static_cast<double>(VoiImageLimit));
  WriteFile(Path("long.voi"), WrapVoi(ogg, 0));

  WaveImage image;
  std::string diagnostic;
  EXPECT_EQ(Decode(Path("long.voi"), image, &diagnostic), -1);
  EXPECT_EQ(diagnostic, "malloc Error\n");
  EXPECT_EQ(image.bytes, nullptr);
}

TEST_F(VoiTest, FailuresWriteTheirDiagnosticAndLeaveNoImage) {
  WriteFile(Path("noise.voi"), std::vector<uint8_t>(500, 0x41));
  std::vector<uint8_t> cut = ReadFile(testing::FreedesktopSounds + "complete.oga");
  if (!cut.empty()) {
    // A stream cut in its middle: the library reports the missing part as an error.
    cut.resize(cut.size() / 2);
    WriteFile(Path("cut.voi"), WrapVoi(cut, 0));
  }
  struct Case {
    std::string path;
    int word;
    std::string diagnostic;
    std::string failure;
  };
  std::vector<Case> cases = {
      {Path("noise.voi"), 3, "word is error", "sample word size is neither 1 nor 2"},
      {Path("missing.voi"), 2, "Open Error : " + Path("missing.voi"), "cannot be opened"},
      {Path("noise.voi"), 2, "Input does not appear to be an Ogg bitstream.\n",
       "not an Ogg Vorbis stream after the prefix"},
  };
  for (const Case& c : cases) {
    WaveImage image;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(DecodeVoiToWave(c.path, c.word, image), -1) << c.diagnostic;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.diagnostic);
    EXPECT_EQ(image.bytes, nullptr);
    EXPECT_EQ(image.failure, c.failure);
  }
  if (!cut.empty()) {
    WaveImage image;
    std::string diagnostic;
    int32_t length = Decode(Path("cut.voi"), image, &diagnostic);
    // Either the library notices the cut or it ends early; it never writes past the image.
    if (length == -1) {
      EXPECT_EQ(image.bytes, nullptr);
      EXPECT_FALSE(image.failure.empty());
    } else {
      EXPECT_GE(length, WaveImageHeaderBytes);
    }
  }
}

}  // namespace
}  // namespace lume::sound

// Pictures no one here made: bitmap, JPEG, GIF and PNG files shipped by Debian packages
// (libsdl2-tests, gdk-pixbuf-tests), decoded by our readers and compared with ImageMagick's
// decoding of the same files; each is also wrapped into a `.tic` with a random key, which must
// be recovered. Files from those packages' collections of broken pictures must be refused or
// decoded, never crash. Skipped with a message when the packages or ImageMagick are missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "gfx/tic_format.h"
#include "picture_test_support.h"
#include "platform/picture_decode.h"

namespace lume::gfx {
namespace {

namespace fs = std::filesystem;

const char* const Convert = "/usr/bin/convert";
const char* const SdlPictures = "/usr/libexec/installed-tests/SDL2";
const char* const PixbufPictures = "/usr/libexec/installed-tests/gdk-pixbuf";

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// ImageMagick's reading of the first frame: its size, its place on the logical screen (GIF) and
// its top-down RGB rows.
struct Reference {
  int32_t width = 0;
  int32_t height = 0;
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  int32_t left = 0;
  int32_t top = 0;
  std::vector<uint8_t> rgb;
};

std::string RunCommand(const std::string& command) {
  std::string out;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

std::optional<Reference> ImageMagickReading(const fs::path& path) {
  std::string frame = "'" + path.string() + "[0]'";
  std::string size =
      RunCommand(std::string(Convert) + " " + frame + " -format '%w %h %W %H %X %Y %[colorspace]' info: 2>/dev/null");
  Reference r;
  char colourSpace[32] = {};
  if (std::sscanf(size.c_str(), "%d %d %d %d %d %d %31s", &r.width, &r.height, &r.screenWidth, &r.screenHeight, &r.left,
                  &r.top, colourSpace) != 7) {
    return std::nullopt;
  }
  // A PNG whose gamma chunk says linear is taken as stored, as our reader takes it, not
  // converted to sRGB.
  std::string options = std::string(colourSpace) == "RGB" ? " -set colorspace sRGB" : "";
  std::string rgb = RunCommand(std::string(Convert) + " " + frame + options + " -depth 8 rgb:- 2>/dev/null");
  r.rgb.assign(rgb.begin(), rgb.end());
  if (r.rgb.size() != static_cast<size_t>(r.width) * r.height * 3) return std::nullopt;
  return r;
}

// Our picture against ImageMagick's frame. A GIF frame that does not fill the screen is
// compared where it lies on our picture (the rest of ours is the background colour).
::testing::AssertionResult MatchesReference(const platform::Picture24& picture, const Reference& reference,
                                            bool gif, int tolerance) {
  int32_t width = gif && reference.screenWidth > 0 ? reference.screenWidth : reference.width;
  int32_t height = gif && reference.screenHeight > 0 ? reference.screenHeight : reference.height;
  if (picture.width != width || picture.height != height) {
    return ::testing::AssertionFailure() << "size " << picture.width << "x" << picture.height << ", ImageMagick "
                                         << width << "x" << height;
  }
  int32_t left = gif ? reference.left : 0;
  int32_t top = gif ? reference.top : 0;
  int32_t right = std::min(picture.width, left + reference.width);
  int32_t bottom = std::min(picture.height, top + reference.height);
  if (right <= left || bottom <= top) return ::testing::AssertionSuccess();
  // Both as bottom-up blue-green-red pictures of the compared area.
  platform::Picture24 expected;
  platform::Picture24 actual;
  expected.Allocate(right - left, bottom - top);
  actual.Allocate(right - left, bottom - top);
  for (int32_t y = 0; y < expected.height; ++y) {
    std::memcpy(actual.Row(y), picture.Row(top + y) + left * 3, static_cast<size_t>(actual.width) * 3);
    for (int32_t x = 0; x < expected.width; ++x) {
      const uint8_t* rgb = &reference.rgb[(static_cast<size_t>(y) * reference.width + x) * 3];
      uint8_t* bgr = expected.Row(y) + x * 3;
      bgr[0] = rgb[2];
      bgr[1] = rgb[1];
      bgr[2] = rgb[0];
    }
  }
  return testing::SamePixels(actual.bits.data(), actual.stride, expected.bits.data(), expected.stride, actual.width,
                             actual.height, tolerance);
}

std::vector<fs::path> PicturesBelow(const fs::path& folder) {
  std::vector<fs::path> found;
  if (!fs::is_directory(folder)) return found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    std::string extension = entry.path().extension().string();
    if (extension == ".bmp" || extension == ".gif" || extension == ".jpg" || extension == ".jpeg" ||
        extension == ".png") {
      found.push_back(entry.path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Well-made-looking files that our readers refuse on purpose, and why.
const char* const RefusedOnPurpose[] = {
    "bug775218.jpg",     // the start-of-image marker is followed by no marker
    "invalid-code.gif",  // an LZW code past the end of the code table
    "max-codes.gif",     // LZW code size 11, beyond the 8 bits a GIF pixel has
};

bool MayBeRefused(const fs::path& file) {
  std::string path = file.string();
  if (path.find("/fail/") != std::string::npos || path.find("/randomly-modified/") != std::string::npos) return true;
  for (const char* name : RefusedOnPurpose) {
    if (file.filename() == name) return true;
  }
  return false;
}

TEST(RealPicturesTest, DecodeAsImageMagickDoesAndSurviveTicWrapping) {
  if (!fs::exists(Convert) || !fs::is_directory(SdlPictures) || !fs::is_directory(PixbufPictures)) {
    GTEST_SKIP() << "needs ImageMagick, libsdl2-tests and gdk-pixbuf-tests (make deps installs them)";
  }
  std::vector<fs::path> files = PicturesBelow(SdlPictures);
  for (const fs::path& file : PicturesBelow(PixbufPictures)) files.push_back(file);
  std::mt19937 random(99);
  int compared[5] = {};
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    std::vector<uint8_t> bytes = ReadFile(file);
    platform::PictureDecodeResult ours = platform::DecodePicture(bytes);
    std::optional<Reference> reference = ImageMagickReading(file);
    if (!reference) continue;  // ImageMagick refuses it too (broken, or too large for either)
    if (!ours.picture) {
      EXPECT_TRUE(MayBeRefused(file)) << "refused: " << ours.reason;
      continue;
    }
    platform::PictureFormat format = platform::DetectPictureFormat(bytes);
    bool gif = format == platform::PictureFormat::Gif;
    EXPECT_TRUE(MatchesReference(*ours.picture, *reference, gif, format == platform::PictureFormat::Jpeg ? 2 : 0));
    ++compared[static_cast<int>(format)];

    uint32_t key = static_cast<uint32_t>(random());
    Canvas canvas;
    TicReadResult tic = ReadTic(WriteTic(bytes, key), DefaultTicKey, canvas);
    ASSERT_TRUE(tic.ok) << tic.reason;
    EXPECT_EQ(tic.key, key & 0xFFFFFF);
    EXPECT_TRUE(testing::SamePicture(canvas, *ours.picture));
  }
  // The packages ship pictures of every format; a change of their contents shows here.
  for (platform::PictureFormat format : {platform::PictureFormat::Bitmap, platform::PictureFormat::Jpeg,
                                         platform::PictureFormat::Gif, platform::PictureFormat::Png}) {
    EXPECT_GE(compared[static_cast<int>(format)], 3) << "format " << static_cast<int>(format);
  }
}

// Variants that the shipped files may lack, made by ImageMagick from one of them: grey and
// CMYK and progressive JPEG, PNG of every colour type with depths 1 to 16 and interlacing,
// interlaced GIF, run-length (RLE8), 16-bit and 32-bit bitmaps. ImageMagick writes no RLE4;
// the bitmap tests cover it.
TEST(RealPicturesTest, ImageMagickVariantsDecodeAlike) {
  fs::path source = fs::path(SdlPictures) / "sample.bmp";
  if (!fs::exists(Convert) || !fs::exists(source)) GTEST_SKIP() << "needs ImageMagick and libsdl2-tests";
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string folder = testing::ScratchFolder(std::string("variants.") + test->name());
  struct Variant {
    const char* name;
    const char* options;
    const char* format = "";  // ImageMagick's format prefix where the extension is not enough
    int tolerance = 0;
  };
  const Variant variants[] = {
      {"grey.jpg", "-colorspace Gray"},
      {"cmyk.jpg", "-colorspace CMYK"},
      {"progressive.jpg", "-interlace JPEG -quality 70"},
      {"subsampled.jpg", "-sampling-factor 2x2 -quality 50"},
      {"grey1.png", "-colorspace Gray -depth 1 -define png:bit-depth=1"},
      {"grey4.png", "-colorspace Gray -depth 4 -define png:bit-depth=4"},
      // ImageMagick cuts 16-bit grey samples to their high byte; we round (as it does for colour).
      {"grey16.png", "-colorspace Gray -depth 16", "", 1},
      {"grey-alpha.png", "-colorspace Gray -alpha set -channel A -evaluate set 50% +channel"},
      {"rgb16.png", "-depth 16"},
      {"rgba.png", "-alpha set -channel A -evaluate set 30% +channel"},
      {"palette.png", "-colors 16", "PNG8:"},
      {"interlaced.png", "-interlace PNG"},
      {"interlaced.gif", "-interlace Line"},
      {"few-colours.gif", "-colors 5"},
      {"rle8.bmp", "-colors 200 -compress RLE", "BMP3:"},
      {"rgb565.bmp", "-type TrueColor -define bmp:subtype=RGB565"},
      {"rgb555.bmp", "-type TrueColor -define bmp:subtype=RGB555"},
      {"argb.bmp", "-alpha set -define bmp:subtype=ARGB32"},
      {"palette1.bmp", "-monochrome", "BMP3:"},
  };
  for (const Variant& variant : variants) {
    SCOPED_TRACE(variant.name);
    fs::path file = folder + variant.name;
    RunCommand(std::string(Convert) + " '" + source.string() + "' " + variant.options + " '" + variant.format +
               file.string() + "' 2>/dev/null");
    ASSERT_TRUE(fs::exists(file));
    std::optional<Reference> reference = ImageMagickReading(file);
    ASSERT_TRUE(reference);
    std::vector<uint8_t> bytes = ReadFile(file);
    platform::PictureDecodeResult ours = platform::DecodePicture(bytes);
    ASSERT_TRUE(ours.picture) << ours.reason;
    int tolerance = file.extension() == ".jpg" ? 2 : variant.tolerance;
    EXPECT_TRUE(MatchesReference(*ours.picture, *reference, file.extension() == ".gif", tolerance));
  }
}

// Every file of the packages, broken ones included, either decodes or is refused with a reason.
TEST(RealPicturesTest, BrokenFilesAreRefusedCleanly) {
  if (!fs::is_directory(PixbufPictures)) GTEST_SKIP() << "needs gdk-pixbuf-tests (make deps installs it)";
  for (const fs::path& file : PicturesBelow(PixbufPictures)) {
    std::vector<uint8_t> bytes = ReadFile(file);
    platform::PictureDecodeResult result = platform::DecodePicture(bytes);
    EXPECT_TRUE(result.picture || !result.reason.empty()) << file;
    for (size_t cut : {bytes.size() / 2, bytes.size() * 9 / 10}) {
      result = platform::DecodePicture(std::span(bytes.data(), cut));
      EXPECT_TRUE(result.picture || !result.reason.empty()) << file << " cut at " << cut;
    }
  }
}

}  // namespace
}  // namespace lume::gfx

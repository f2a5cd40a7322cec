/*
 * Compares a rendered canvas with a golden PNG kept in the source tree, or writes that golden
 * instead when LUME_UPDATE_GOLDEN is exactly "1". MatchesGolden finds the golden through
 * GoldenPath and loads it through ReadGolden. It refuses a size mismatch, then walks every pixel,
 * building a dimmed diff canvas as it counts differing pixels and widens their bounding box. Only
 * a failing comparison writes the actual and diff pictures, through OutputPath, next to the build
 * folder.
 */
#include "tests/unit/support/golden_image.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/picture_decode.h"
#include "platform/png_writer.h"

namespace lume::testing {
namespace {

// Goldens live under LUME_SOURCE_DIR, so an update changes the checked-in files, e.g.
// "<source>/tests/golden/title.png".
std::string GoldenPath(const std::string& name) { return std::string(LUME_SOURCE_DIR) + "/tests/golden/" + name + ".png"; }

// golden-out sits in the parent of LUME_BIN_DIR and is created on every call, so a fresh build
// folder needs no setup.
std::string OutputPath(const std::string& name, const char* suffix) {
  std::filesystem::path folder = std::filesystem::path(LUME_BIN_DIR).parent_path() / "golden-out";
  std::filesystem::create_directories(folder);
  return (folder / (name + suffix)).string();
}

// Empty both when the file cannot be opened and when DecodePng yields no picture; the caller
// reports both as a missing golden.
std::optional<platform::Picture24> ReadGolden(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return platform::DecodePng(bytes).picture;
}

// The stride is passed on so WritePng steps through rows as the canvas lays them out.
platform::FrameView View(const gfx::Canvas& canvas) {
  return {canvas.Bits(), canvas.Width(), canvas.Height(), canvas.stride};
}

}  // namespace

::testing::AssertionResult MatchesGolden(const gfx::Canvas& canvas, const std::string& name,
                                         GoldenTolerance tolerance) {
  const std::string golden = GoldenPath(name);
  const char* update = std::getenv("LUME_UPDATE_GOLDEN");
  // Any other value, or no variable, compares; the update path never compares and always succeeds
  // if the write does.
  if (update && std::string(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
    if (!platform::WritePng(golden, View(canvas))) return ::testing::AssertionFailure() << "cannot write " << golden;
    return ::testing::AssertionSuccess();
  }
  std::optional<platform::Picture24> expected = ReadGolden(golden);
  if (!expected) {
    return ::testing::AssertionFailure() << "no golden picture " << golden
                                         << " (run with LUME_UPDATE_GOLDEN=1 to create it)";
  }
  // Checked first because the row loops index the golden with the canvas's width and height.
  if (expected->width != canvas.Width() || expected->height != canvas.Height()) {
    return ::testing::AssertionFailure() << "golden " << name << " is " << expected->width << "x" << expected->height
                                         << ", the picture " << canvas.Width() << "x" << canvas.Height();
  }
  gfx::Canvas diff;
  diff.Create(canvas.Width(), canvas.Height());
  // The box starts inverted, at (width, height) to (-1, -1), and each differing pixel widens it.
  int count = 0, left = canvas.Width(), top = canvas.Height(), right = -1, bottom = -1;
  std::ostringstream first;
  for (int y = 0; y < canvas.Height(); ++y) {
    const uint8_t* actualRow = canvas.Row(y);
    const uint8_t* expectedRow = expected->Row(y);
    uint8_t* diffRow = diff.Row(y);
    for (int x = 0; x < canvas.Width(); ++x) {
      const uint8_t* a = actualRow + x * 3;  // blue, green, red
      const uint8_t* e = expectedRow + x * 3;
      // The largest channel difference decides: a=(10,20,30) against e=(12,20,25) gives 5, a
      // difference when tolerance.channel is 4.
      int worst = std::max({std::abs(a[0] - e[0]), std::abs(a[1] - e[1]), std::abs(a[2] - e[2])});
      // A quarter of the golden's average brightness, so white (765 / 12) becomes 63, a dim
      // backdrop for the marks.
      uint8_t grey = static_cast<uint8_t>((e[0] + e[1] + e[2]) / 12);
      diffRow[x * 3] = diffRow[x * 3 + 1] = diffRow[x * 3 + 2] = grey;
      if (worst <= tolerance.channel) continue;
      // Byte 2 is red in blue-green-red order, so differing pixels show red on the dimmed picture.
      diffRow[x * 3 + 2] = 255;
      // Only the first differing pixel is described, its bytes printed in red-green-blue order.
      if (count++ == 0) {
        first << "first at (" << x << ", " << y << "): expected rgb(" << int(e[2]) << ", " << int(e[1]) << ", "
              << int(e[0]) << "), actual rgb(" << int(a[2]) << ", " << int(a[1]) << ", " << int(a[0]) << ")";
      }
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // Up to tolerance.pixels differing pixels still pass, and then no files are written.
  if (count <= tolerance.pixels) return ::testing::AssertionSuccess();
  const std::string actualFile = OutputPath(name, ".actual.png"), diffFile = OutputPath(name, ".diff.png");
  // The write results are not checked; the message names both files either way.
  platform::WritePng(actualFile, View(canvas));
  platform::WritePng(diffFile, View(diff));
  return ::testing::AssertionFailure() << count << " pixels differ from " << golden << " (tolerance "
                                       << tolerance.channel << " per channel), within (" << left << ", " << top
                                       << ")-(" << right << ", " << bottom << "); " << first.str() << "; wrote "
                                       << actualFile << " and " << diffFile;
}

}  // namespace lume::testing

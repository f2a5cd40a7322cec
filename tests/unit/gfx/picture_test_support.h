// Helpers of the picture tests: random canvases, canvas comparison that says where pictures
// differ, and a scratch game folder under the headless backend whose trace the test can read.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "platform/picture_decode.h"

namespace lume::gfx::testing {

// A canvas of the given size whose every byte (row padding included) is random.
inline void FillRandom(Canvas& canvas, int32_t width, int32_t height, uint32_t seed) {
  canvas.Create(width, height);
  std::mt19937 random(seed);
  size_t bytes = static_cast<size_t>(canvas.stride) * static_cast<size_t>(height);
  for (size_t i = 0; i < bytes; ++i) canvas.Bits()[i] = static_cast<uint8_t>(random());
}

// A picture with random pixels (padding bytes zero, as decoders leave them).
inline platform::Picture24 RandomPicture(int32_t width, int32_t height, uint32_t seed) {
  platform::Picture24 picture;
  picture.Allocate(width, height);
  std::mt19937 random(seed);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width * 3; ++x) picture.Row(y)[x] = static_cast<uint8_t>(random());
  }
  return picture;
}

// Compares the visible pixels of two pictures given as bottom-up rows; says how many channel
// values differ by more than `tolerance`, the largest difference and the first place.
inline ::testing::AssertionResult SamePixels(const uint8_t* a, int32_t aStride, const uint8_t* b, int32_t bStride,
                                             int32_t width, int32_t height, int tolerance = 0) {
  size_t differing = 0;
  int largest = 0;
  std::string first;
  for (int32_t row = 0; row < height; ++row) {
    for (int32_t i = 0; i < width * 3; ++i) {
      int difference = std::abs(a[static_cast<size_t>(row) * aStride + i] - b[static_cast<size_t>(row) * bStride + i]);
      largest = std::max(largest, difference);
      if (difference > tolerance) {
        if (differing++ == 0) {
          first = "x " + std::to_string(i / 3) + " y " + std::to_string(height - 1 - row) + " channel " +
                  std::to_string(i % 3);
        }
      }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " channel values differ by more than " << tolerance
                                       << " (largest " << largest << "), first at " << first;
}

inline ::testing::AssertionResult SameCanvas(const Canvas& a, const Canvas& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) {
    return ::testing::AssertionFailure() << "size " << a.Width() << "x" << a.Height() << " vs " << b.Width() << "x"
                                         << b.Height();
  }
  return SamePixels(a.Bits(), a.stride, b.Bits(), b.stride, a.Width(), a.Height());
}

inline ::testing::AssertionResult SamePicture(const Canvas& canvas, const platform::Picture24& picture,
                                              int tolerance = 0) {
  if (canvas.Width() != picture.width || canvas.Height() != picture.height) {
    return ::testing::AssertionFailure() << "size " << canvas.Width() << "x" << canvas.Height() << " vs "
                                         << picture.width << "x" << picture.height;
  }
  return SamePixels(canvas.Bits(), canvas.stride, picture.bits.data(), picture.stride, picture.width, picture.height,
                    tolerance);
}

// A fresh folder under the build tree for one test.
std::string ScratchFolder(const std::string& name);

// The headless backend with a trace, a main window, and `Shell.ProgramFolder` set to a scratch
// folder. `Boxes()` closes the trace and returns its message box lines.
class GameFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes a file below the game folder (name with '/' separators).
  void WriteGameFile(const std::string& name, const std::vector<uint8_t>& bytes);
  std::vector<std::string> Boxes();
  std::string folder_;

 private:
  std::string tracePath_;
  bool traceClosed_ = false;
};

}  // namespace lume::gfx::testing

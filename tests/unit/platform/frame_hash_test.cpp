// The fingerprint that decides whether a picture is presented again.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/frame_hash.h"

namespace lume::platform {
namespace {

TEST(FrameHashTest, EveryKindOfSmallChangeIsSeen) {
  std::mt19937 random(7);
  std::vector<uint8_t> frame(2400 * 600);
  for (uint8_t& byte : frame) byte = static_cast<uint8_t>(random());
  const uint64_t original = FrameHash(frame.data(), frame.size());
  auto changed = [&](auto change) {
    std::vector<uint8_t> copy = frame;
    change(copy);
    return FrameHash(copy.data(), copy.size()) != original;
  };
  EXPECT_TRUE(changed([](auto& f) { f[0] ^= 1; }));
  EXPECT_TRUE(changed([](auto& f) { f.back() ^= 0x80; }));         // the tail past the last block
  EXPECT_TRUE(changed([](auto& f) { f[1234567] += 1; }));
  EXPECT_TRUE(changed([](auto& f) { std::swap(f[100], f[164]); }));  // same lane, next block
  EXPECT_TRUE(changed([](auto& f) {                                   // two pixels exchange places
    for (int i = 0; i < 3; ++i) std::swap(f[3000 + i], f[3000 + 2400 * 7 + i]);
  }));
  EXPECT_TRUE(changed([](auto& f) { std::fill(f.begin() + 2400 * 580, f.end(), 0); }));
  EXPECT_EQ(FrameHash(frame.data(), frame.size()), original) << "the same picture, the same fingerprint";
  EXPECT_NE(FrameHash(frame.data(), frame.size() - 4), original);
}

}  // namespace
}  // namespace lume::platform

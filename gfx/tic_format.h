// The `.tic` picture file: a standard picture file (bitmap, JPEG, GIF or PNG) with every byte
// scrambled: byte i is stored as byte i + (output i & 0xFF), the generator seeded with the key.
//
// The key is a setting whose default is ours. Only the low 24 bits of a key matter (the high
// byte of the generator's state never reaches bits 16..23), so keys that differ in their top
// byte scramble alike. Files made with another key are read all the same: their first bytes
// are a known picture header, from which the key is recovered.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "platform/picture_decode.h"

namespace lume::gfx {

inline constexpr uint32_t DefaultTicKey = 0x4C756D65;
// The largest `.tic` file read: it is descrambled and decoded whole (a full-screen picture is
// at most 1.4 MB).
inline constexpr uint64_t TicFileLimit = 64u << 20;

// The key the `.tic` reader tries first. A key recovered from a file replaces it for the rest
// of the run, since all pictures of a game are made with the same key.
struct TicKeySetting {
  uint32_t Key = DefaultTicKey;
  void reset() { Key = DefaultTicKey; }
};
extern TicKeySetting TicKey;

// Adds (scrambles) or takes away (descrambles) the key's byte stream, in place.
void ScrambleTicBytes(std::span<uint8_t> bytes, uint32_t key);
void DescrambleTicBytes(std::span<uint8_t> bytes, uint32_t key);

// True when the bytes begin as a bitmap, JPEG, GIF or PNG file does.
bool IsKnownPictureHeader(std::span<const uint8_t> bytes);

// Keys (below 2^24) under which the scrambled file begins with a known picture header, those
// found from longer headers first. Usually one; a JPEG header is short enough that a false key
// can turn up beside the true one.
std::vector<uint32_t> TicKeyCandidates(std::span<const uint8_t> file);

struct TicReadResult {
  bool ok = false;
  uint32_t key = 0;      // the key that descrambled the file
  std::string reason;    // why no picture was read
};

// Reads a whole `.tic` file into `canvas`, descrambled with `key` or, when that gives no known
// picture header, with a key recovered from the file. The canvas changes only on success.
TicReadResult ReadTic(std::span<const uint8_t> file, uint32_t key, Canvas& canvas);

struct TicPicture {
  platform::Picture24 picture;
  uint32_t key = 0;  // the key that descrambled the file
};

// The picture of a whole `.tic` file, found as `ReadTic` finds it, without a canvas: nothing
// when no key gives a picture.
std::optional<TicPicture> DecodeTic(std::span<const uint8_t> file, uint32_t key);

// The key that descrambles the file to a picture that decodes, if there is one.
std::optional<uint32_t> FindTicKey(std::span<const uint8_t> file, uint32_t preferredKey);

// The `.tic` file of a standard picture file, scrambled with `key`.
std::vector<uint8_t> WriteTic(std::span<const uint8_t> pictureFile, uint32_t key);

}  // namespace lume::gfx

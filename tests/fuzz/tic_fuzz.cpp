// Fuzzes the `.tic` reader and, through it, the bitmap, JPEG, GIF and PNG decoders. The first
// byte chooses how the rest is used: as a whole `.tic` file (key recovery on garbage), or as a
// plain picture file scrambled here with the default key or with a key from the input, so the
// fuzzer can shape the picture formats themselves.
#include <cstring>

#include "gfx/tic_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  uint8_t mode = data[0] % 3;
  uint32_t key = lume::gfx::DefaultTicKey;
  std::span<const uint8_t> rest(data + 1, size - 1);
  std::vector<uint8_t> file;
  if (mode == 0) {
    file.assign(rest.begin(), rest.end());
  } else {
    uint32_t chosen = mode == 1 ? key : (data[1] | (data[2] << 8) | (data[3] << 16));
    if (mode == 2) rest = rest.subspan(3);
    file = lume::gfx::WriteTic(rest, chosen);
  }
  lume::gfx::Canvas canvas;
  lume::gfx::TicReadResult result = lume::gfx::ReadTic(file, key, canvas);
  if (result.ok && (canvas.Width() < 1 || canvas.Height() < 1 || !canvas.HoldsPicture())) __builtin_trap();
  return 0;
}

// Fuzzes the `.TIM` reader. The first byte chooses how the input is used: as a whole file, or as
// the plain header fields and pixels of a file assembled here with the right magic, so the
// fuzzer reaches the size, stride and length checks behind the scrambled header. A picture
// that loads must write back to a file that loads to the same canvas.
#include <cstring>

#include "gfx/scramble_random.h"
#include "gfx/tim_format.h"

namespace {

std::vector<uint8_t> AssembledFile(const uint8_t* data, size_t size) {
  uint8_t fields[16] = {};
  std::memcpy(fields, data, std::min(size, sizeof fields));
  size_t used = std::min(size, sizeof fields);
  uint32_t seed;
  std::memcpy(&seed, fields + 12, 4);
  std::vector<uint8_t> file(lume::gfx::TimHeaderSize, 0);
  const size_t seedAt[4] = {18, 42, 98, 118};
  for (int i = 0; i < 4; ++i) file[seedAt[i]] = static_cast<uint8_t>(seed >> (8 * i));
  // The scrambled second half of the header, bytes 512..1023 of the file; the fields are placed
  // at their file offsets less 512.
  constexpr size_t PlainStart = 512;
  uint8_t plain[lume::gfx::TimHeaderSize - PlainStart] = {};
  std::memcpy(plain + (584 - PlainStart), fields, 4);
  std::memcpy(plain + (668 - PlainStart), fields + 4, 4);
  std::memcpy(plain + (698 - PlainStart), fields + 8, 4);
  std::memcpy(plain + (734 - PlainStart), "TIM Data Ver 1.00", 18);
  lume::gfx::ScrambleRandom random(seed);
  for (size_t i = 0; i < sizeof plain; ++i) file[PlainStart + i] = static_cast<uint8_t>(plain[i] + random.NextByte());
  file.insert(file.end(), data + used, data + size);
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::vector<uint8_t> file = data[0] & 1 ? AssembledFile(data + 1, size - 1) : std::vector<uint8_t>(data + 1, data + size);
  lume::gfx::Canvas canvas;
  if (lume::gfx::ReadTim(file, canvas) != lume::gfx::TimStatus::Ok) return 0;
  lume::gfx::Canvas again;
  if (lume::gfx::ReadTim(lume::gfx::WriteTim(canvas, 12345), again) != lume::gfx::TimStatus::Ok ||
      std::memcmp(canvas.Bits(), again.Bits(), static_cast<size_t>(canvas.stride) * canvas.Height()) != 0) {
    __builtin_trap();
  }
  return 0;
}

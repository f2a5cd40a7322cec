// RIFF WAVE files and `.voi` prefixes from outside: any bytes must give a result or a reason,
// never a read past the input.
#include <cstddef>
#include <cstdint>
#include <span>

#include "sound/riff_wave.h"
#include "sound/voi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  lume::sound::WaveReadResult wave = lume::sound::ReadWave(bytes);
  if (wave.error == lume::sound::WaveReadError::None && !wave.data.empty()) {
    volatile uint8_t last = wave.data.back();
    (void)last;
  }
  lume::sound::SplitVoi(bytes);
  return 0;
}

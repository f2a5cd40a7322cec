// Picture loading: an 800 x 600 `.TIM` against a plain memcpy of the same bytes, `.tic` key
// recovery, and `.tic` loading with the key known and recovered.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "gfx/tic_format.h"
#include "gfx/tim_format.h"
#include "platform/picture_decode.h"

namespace {

// Fills every byte of an 800 x 600 canvas, row padding included (stride times 600), from a
// generator seeded with 1, so each call gives the same picture.
lume::gfx::Canvas RandomCanvas() {
  lume::gfx::Canvas canvas;
  canvas.Create(800, 600);
  std::mt19937 random(1);
  for (size_t i = 0; i < static_cast<size_t>(canvas.stride) * 600; ++i) canvas.Bits()[i] = static_cast<uint8_t>(random());
  return canvas;
}

// Copies as many bytes as the 800 x 600 Picture24 holds straight from the canvas, then returns
// them encoded as bitmap file bytes.
std::vector<uint8_t> BitmapOf(const lume::gfx::Canvas& canvas) {
  lume::platform::Picture24 picture;
  picture.Allocate(canvas.Width(), canvas.Height());
  std::memcpy(picture.bits.data(), canvas.Bits(), picture.bits.size());
  return lume::platform::EncodeBitmap(picture);
}

// Reads the same file into one reused canvas on each iteration; the bytes processed count the
// file's size, so the rate compares directly with the memcpy below.
void BM_LoadTim800x600(benchmark::State& state) {
  std::vector<uint8_t> file = lume::gfx::WriteTim(RandomCanvas(), 0x1234);
  lume::gfx::Canvas canvas;
  for (auto _ : state) {
    lume::gfx::ReadTim(file, canvas);
    benchmark::DoNotOptimize(canvas.Bits());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}
BENCHMARK(BM_LoadTim800x600);

// Baseline: copies a file of the same size, and the reported rate uses the same byte count.
void BM_MemcpyOfTim800x600(benchmark::State& state) {
  std::vector<uint8_t> file = lume::gfx::WriteTim(RandomCanvas(), 0x1234);
  std::vector<uint8_t> target(file.size());
  for (auto _ : state) {
    std::memcpy(target.data(), file.data(), file.size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}
BENCHMARK(BM_MemcpyOfTim800x600);

void BM_RecoverTicKey(benchmark::State& state) {
  std::vector<uint8_t> bitmap = BitmapOf(RandomCanvas());
  bitmap.resize(64);  // only the header is looked at
  std::vector<uint8_t> file = lume::gfx::WriteTic(bitmap, 0x00C0FFEE);
  for (auto _ : state) benchmark::DoNotOptimize(lume::gfx::TicKeyCandidates(file));
}
BENCHMARK(BM_RecoverTicKey);

// ReadTic is always given DefaultTicKey, so with any other fileKey the timed read is handed a key
// that does not match the file. No byte count is reported here.
void LoadTic(benchmark::State& state, uint32_t fileKey) {
  std::vector<uint8_t> file = lume::gfx::WriteTic(BitmapOf(RandomCanvas()), fileKey);
  lume::gfx::Canvas canvas;
  for (auto _ : state) {
    lume::gfx::ReadTic(file, lume::gfx::DefaultTicKey, canvas);
    benchmark::DoNotOptimize(canvas.Bits());
  }
}
void BM_LoadTic800x600(benchmark::State& state) { LoadTic(state, lume::gfx::DefaultTicKey); }
void BM_LoadTic800x600RecoveringTheKey(benchmark::State& state) { LoadTic(state, 0x00C0FFEE); }
BENCHMARK(BM_LoadTic800x600);
BENCHMARK(BM_LoadTic800x600RecoveringTheKey);

}  // namespace

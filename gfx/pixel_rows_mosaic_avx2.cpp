// The AVX2 forms of the mosaic's row kernels.
//
// The column sums add a band's rows in registers, 32 bytes at a time, and store each sum once.
// The mix is worked out for every byte of the row, 32 at a time, into a buffer; byte shuffles
// then give every byte of a block its block start's value, 16 bytes to each half of a vector:
// a half takes its bytes from the 16 before it and its own 16, which reach a block start of up
// to six pixels back. The pattern repeats every block (three bytes a pixel), so it is looked up
// by where the 32 bytes begin within a block.
#include <array>
#include <cstring>

#include "gfx/pixel_rows.h"
#include "gfx/pixel_rows_simd.h"

#if LUME_ROWS_AVX2

namespace lume::gfx::rows::avx2 {

namespace {

// The spread's window starts this many bytes before the bytes it fills.
constexpr int32_t Lead = 16;
static_assert(3 * (MixBlocksMaxBlock - 1) < Lead);

// For blocks of b pixels and 32 bytes that begin `phase` bytes into a block: for each byte, its
// place in the 16 bytes before its half (from) or in its half's own 16 (own), 0x80 (zero) in
// the other.
struct alignas(32) SpreadIndex {
  uint8_t from[32];
  uint8_t own[32];
};

constexpr int32_t PhasesBefore(int32_t block) {
  int32_t phases = 0;
  for (int32_t b = 2; b < block; ++b) phases += 3 * b;
  return phases;
}

constexpr std::array<SpreadIndex, PhasesBefore(MixBlocksMaxBlock + 1)> MakeSpreadIndexes() {
  std::array<SpreadIndex, PhasesBefore(MixBlocksMaxBlock + 1)> indexes{};
  for (int32_t block = 2; block <= MixBlocksMaxBlock; ++block) {
    for (int32_t phase = 0; phase < 3 * block; ++phase) {
      SpreadIndex& index = indexes[PhasesBefore(block) + phase];
      for (int32_t t = 0; t < 32; ++t) {
        const int32_t intoHalf = t % 16 - 3 * (((phase + t) / 3) % block);
        index.from[t] = static_cast<uint8_t>(intoHalf < 0 ? 16 + intoHalf : 0x80);
        index.own[t] = static_cast<uint8_t>(intoHalf < 0 ? 0x80 : intoHalf);
      }
    }
  }
  return indexes;
}
constexpr auto SpreadIndexes = MakeSpreadIndexes();

LUME_AVX2 inline __m256i Words(const uint16_t* words) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words)); }

// The mix of the block that would start at each of 16 bytes from sums[0] on, in 16-bit lanes.
template <int32_t Block>
LUME_AVX2 inline __m256i MixSixteen(const uint16_t* sums, __m256i factor, __m128i shift, __m256i weight, __m256i colour) {
  __m256i sum = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums));
  for (int32_t c = 1; c < Block; ++c) sum = _mm256_add_epi16(sum, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums + 3 * c)));
  const __m256i average = _mm256_srl_epi16(_mm256_mulhi_epu16(sum, factor), shift);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(average, weight), colour), 8);
}

template <int32_t Block>
LUME_AVX2 void MixBlocksOf(uint8_t* out, intptr_t step, int32_t rowCount, const uint16_t* sums, int32_t blocks,
                           const BlockMix& mix) {
  constexpr int32_t BlockBytes = Block * 3;
  const int32_t bytes = blocks * BlockBytes;
  const __m256i factor = _mm256_set1_epi16(static_cast<int16_t>(mix.factor));
  const __m128i shift = _mm_cvtsi32_si128(mix.shift);
  const __m256i weight = _mm256_set1_epi16(static_cast<int16_t>(mix.weight));
  // The colour terms of 16 bytes from a multiple of 32 (0, 2 or 1 bytes into a pixel, in turn)
  // and of the 16 after them (1, 0 or 2).
  const auto run = detail::RepeatColourTerms<18>(mix);
  const uint16_t* terms = run.terms;
  const __m256i colour[3][2] = {{Words(terms), Words(terms + 1)}, {Words(terms + 2), Words(terms)}, {Words(terms + 1), Words(terms + 2)}};
  // Bytes after the mixed ones stay unset: the shuffles take only block starts, which lie in
  // the row.
  alignas(32) uint8_t starts[Lead + BlockMix::MaxPixels * 3 + 64];
  for (int32_t i = 0, phase = 0; i < bytes; i += 32, phase = phase == 2 ? 0 : phase + 1) {
    const __m256i low = MixSixteen<Block>(sums + i, factor, shift, weight, colour[phase][0]);
    const __m256i high = MixSixteen<Block>(sums + i + 16, factor, shift, weight, colour[phase][1]);
    // The pack interleaves the halves of its two operands; the permute puts them in order.
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(low, high), 0xD8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(starts + Lead + i), packed);
  }
  const SpreadIndex* indexes = &SpreadIndexes[PhasesBefore(Block)];
  for (int32_t o = 0, phase = 0; o < bytes; o += 32) {
    const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(starts + Lead + o - 16));
    const __m256i own = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(starts + Lead + o));
    const SpreadIndex& index = indexes[phase];
    const __m256i spread =
        _mm256_or_si256(_mm256_shuffle_epi8(before, _mm256_load_si256(reinterpret_cast<const __m256i*>(index.from))),
                        _mm256_shuffle_epi8(own, _mm256_load_si256(reinterpret_cast<const __m256i*>(index.own))));
    uint8_t* row = out + o;
    if (o + 32 <= bytes) {
      for (int32_t r = 0; r < rowCount; ++r, row += step) _mm256_storeu_si256(reinterpret_cast<__m256i*>(row), spread);
    } else {
      alignas(32) uint8_t last[32];
      _mm256_store_si256(reinterpret_cast<__m256i*>(last), spread);
      for (int32_t r = 0; r < rowCount; ++r, row += step) std::memcpy(row, last, static_cast<size_t>(bytes - o));
    }
    phase += 32 % BlockBytes;
    if (phase >= BlockBytes) phase -= BlockBytes;
  }
}

}  // namespace

LUME_AVX2 int32_t SumColumns(uint16_t* sums, const uint8_t* top, intptr_t step, int32_t rowCount, int32_t bytes) {
  int32_t i = 0;
  for (; i + 32 <= bytes; i += 32) {
    const uint8_t* in = top + i;
    __m256i low = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)));
    __m256i high = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16)));
    for (int32_t r = 1; r < rowCount; ++r) {
      in += step;
      low = _mm256_add_epi16(low, _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in))));
      high = _mm256_add_epi16(high, _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16))));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + i), low);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + i + 16), high);
  }
  return i;
}

void MixBlocks(uint8_t* out, intptr_t step, int32_t rowCount, const uint16_t* sums, int32_t blocks, const BlockMix& mix) {
  const auto mixBlocks = [&]<int32_t Block>() { MixBlocksOf<Block>(out, step, rowCount, sums, blocks, mix); };
  if (!detail::WithBlockSize<2, MixBlocksMaxBlock>(mix.block, mixBlocks)) scalar::MixBlocks(out, step, rowCount, sums, blocks, mix);
}

}  // namespace lume::gfx::rows::avx2

#endif

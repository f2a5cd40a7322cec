// The AVX-512 forms of the mosaic's row kernels.
//
// The column sums add a band's rows in registers, 64 bytes at a time, and store each sum once.
// The mix is worked out for every byte of the row, 32 at a time, into a buffer; a byte permute
// then gives every byte of a block its block start's value, 64 bytes at a time, from the 128
// bytes around them, and stores them in every row of the band: the pattern repeats every block (three bytes a pixel), so it is looked up
// by where the 64 bytes begin within a block.
#include <array>

#include "gfx/pixel_rows.h"
#include "gfx/pixel_rows_simd.h"

#if LUME_ROWS_AVX512

namespace lume::gfx::rows::avx512 {

namespace {

// The spread's window starts this many bytes before the 64 bytes it fills, more than a block
// start can lie before them (3 * (MaxBlock - 1)).
constexpr int32_t Lead = 32;
static_assert(3 * (BlockMix::MaxBlock - 1) <= Lead);

// For blocks of b pixels and 64 bytes that begin `phase` bytes into a block, byte t takes byte
// Lead + t - (its distance from its block's start) of the window.
struct alignas(64) SpreadIndex {
  uint8_t bytes[64];
};

constexpr int32_t PhasesBefore(int32_t block) {
  int32_t phases = 0;
  for (int32_t b = 2; b < block; ++b) phases += 3 * b;
  return phases;
}

constexpr std::array<SpreadIndex, PhasesBefore(BlockMix::MaxBlock + 1)> MakeSpreadIndexes() {
  std::array<SpreadIndex, PhasesBefore(BlockMix::MaxBlock + 1)> indexes{};
  for (int32_t block = 2; block <= BlockMix::MaxBlock; ++block) {
    for (int32_t phase = 0; phase < 3 * block; ++phase) {
      for (int32_t t = 0; t < 64; ++t) {
        const int32_t intoBlock = 3 * (((phase + t) / 3) % block);
        indexes[PhasesBefore(block) + phase].bytes[t] = static_cast<uint8_t>(Lead + t - intoBlock);
      }
    }
  }
  return indexes;
}
constexpr auto SpreadIndexes = MakeSpreadIndexes();

// The lower or upper 32 bytes, and the low bytes of 32 words. (Through the zero-masking forms,
// whose whole masks cost nothing: the plain forms leave an unset vector that the compiler warns of.)
template <int Upper>
LUME_AVX512 inline __m256i Half(__m512i v) { return _mm512_maskz_extracti64x4_epi64(0xFF, v, Upper); }
LUME_AVX512 inline __m256i Narrow(__m512i words) { return _mm512_maskz_cvtepi16_epi8(~__mmask32{0}, words); }

inline uint64_t FirstBytes(int32_t bytes) { return bytes >= 64 ? ~uint64_t{0} : (uint64_t{1} << bytes) - 1; }

// The mix of the block that would start at each of 32 bytes from sums[0] on.
template <int32_t Block>
LUME_AVX512 inline __m256i MixThirtyTwo(const uint16_t* sums, __m512i factor, __m128i shift, __m512i weight, __m512i colour) {
  __m512i sum = _mm512_loadu_si512(sums);
  for (int32_t c = 1; c < Block; ++c) sum = _mm512_add_epi16(sum, _mm512_loadu_si512(sums + 3 * c));
  const __m512i average = _mm512_srl_epi16(_mm512_mulhi_epu16(sum, factor), shift);
  return Narrow(_mm512_srli_epi16(_mm512_add_epi16(_mm512_mullo_epi16(average, weight), colour), 8));
}

template <int32_t Block>
LUME_AVX512 void MixBlocksOf(uint8_t* out, intptr_t step, int32_t rowCount, const uint16_t* sums, int32_t blocks,
                             const BlockMix& mix) {
  constexpr int32_t BlockBytes = Block * 3;
  const int32_t bytes = blocks * BlockBytes;
  const __m512i factor = _mm512_set1_epi16(static_cast<int16_t>(mix.factor));
  const __m128i shift = _mm_cvtsi32_si128(mix.shift);
  const __m512i weight = _mm512_set1_epi16(static_cast<int16_t>(mix.weight));
  // The colour terms of 32 bytes that begin at a multiple of 32: such a start lies 0, 2 or 1
  // bytes into a pixel, in turn.
  const auto run = detail::RepeatColourTerms<35>(mix);
  const uint16_t* terms = run.terms;
  const __m512i colour[3] = {_mm512_loadu_si512(terms), _mm512_loadu_si512(terms + 2), _mm512_loadu_si512(terms + 1)};
  // Bytes after the mixed ones stay unset: the permute takes only block starts, which lie in
  // the row.
  alignas(64) uint8_t starts[Lead + BlockMix::MaxPixels * 3 + 128];
  for (int32_t i = 0, phase = 0; i < bytes; i += 32, phase = phase == 2 ? 0 : phase + 1) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(starts + Lead + i),
                        MixThirtyTwo<Block>(sums + i, factor, shift, weight, colour[phase]));
  }
  const SpreadIndex* indexes = &SpreadIndexes[PhasesBefore(Block)];
  for (int32_t o = 0, phase = 0; o < bytes; o += 64) {
    const __m512i window = _mm512_loadu_si512(starts + o);
    const __m512i next = _mm512_loadu_si512(starts + o + 64);
    const __m512i spread = _mm512_permutex2var_epi8(window, _mm512_load_si512(indexes[phase].bytes), next);
    const uint64_t inRow = FirstBytes(bytes - o);
    uint8_t* row = out + o;
    for (int32_t r = 0; r < rowCount; ++r, row += step) _mm512_mask_storeu_epi8(row, inRow, spread);
    phase += 64 % BlockBytes;
    if (phase >= BlockBytes) phase -= BlockBytes;
  }
}

}  // namespace

LUME_AVX512 void SumColumns(uint16_t* sums, const uint8_t* top, intptr_t step, int32_t rowCount, int32_t bytes) {
  for (int32_t i = 0; i < bytes; i += 64) {
    const uint64_t inRow = FirstBytes(bytes - i);
    const uint8_t* in = top + i;
    __m512i row = _mm512_maskz_loadu_epi8(inRow, in);
    __m512i low = _mm512_cvtepu8_epi16(Half<0>(row));
    __m512i high = _mm512_cvtepu8_epi16(Half<1>(row));
    for (int32_t r = 1; r < rowCount; ++r) {
      in += step;
      row = _mm512_maskz_loadu_epi8(inRow, in);
      low = _mm512_add_epi16(low, _mm512_cvtepu8_epi16(Half<0>(row)));
      high = _mm512_add_epi16(high, _mm512_cvtepu8_epi16(Half<1>(row)));
    }
    _mm512_storeu_si512(sums + i, low);
    _mm512_storeu_si512(sums + i + 32, high);
  }
}

void MixBlocks(uint8_t* out, intptr_t step, int32_t rowCount, const uint16_t* sums, int32_t blocks, const BlockMix& mix) {
  const auto mixBlocks = [&]<int32_t Block>() { MixBlocksOf<Block>(out, step, rowCount, sums, blocks, mix); };
  if (!detail::WithBlockSize<2, BlockMix::MaxBlock>(mix.block, mixBlocks)) scalar::MixBlocks(out, step, rowCount, sums, blocks, mix);
}

}  // namespace lume::gfx::rows::avx512

#endif

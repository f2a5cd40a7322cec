// Row kernels of the mosaic: a band's column sums, and from them the mixed averages of its
// blocks, with the division by the block's pixel count as a 16-bit multiplication. The vector
// forms work out the mix for every byte of the row at once (a vector computes them faster than
// a loop could pick out the block starts) and then copy each block start's value over its block.
#include <cstring>

#include "gfx/pixel_rows.h"
#include "gfx/pixel_rows_simd.h"

namespace lume::gfx::rows {

using namespace detail;

bool PlanBlockMix(BlockMix& mix, int32_t block, uint32_t count, int32_t weight, Pixel colour) {
  if (block < 2 || block > BlockMix::MaxBlock || count < 2 || count > 256 || weight < 0 || weight > 256) return false;
  // factor = ceil(2^bits / count) overshoots by error / 2^bits per unit of sum, which stays
  // below the gap to the next whole average for every sum below 2^bits / error.
  const uint32_t largestSum = 255 * count;
  for (uint32_t shift = 16; shift-- > 0;) {
    const uint64_t power = uint64_t{1} << (16 + shift);
    const uint64_t factor = (power + count - 1) / count;
    const uint64_t error = factor * count - power;
    if (factor < 65536 && largestSum * error < power) {
      mix.block = block;
      mix.factor = static_cast<uint16_t>(factor);
      mix.shift = static_cast<uint16_t>(shift);
      mix.weight = static_cast<uint16_t>(weight);
      const uint8_t channels[3] = {colour.blue, colour.green, colour.red};
      for (int k = 0; k < 3; ++k) mix.colourTerms[k] = static_cast<uint16_t>(channels[k] * (256 - weight));
      return true;
    }
  }
  return false;
}

namespace {

// Copies the first row's `bytes` bytes to the band's other rows.
inline void CopyToRows(uint8_t* first, intptr_t step, int32_t rowCount, int32_t bytes) {
  uint8_t* row = first;
  for (int32_t r = 1; r < rowCount; ++r) std::memcpy(row += step, first, static_cast<size_t>(bytes));
}

inline uint8_t Mixed(uint32_t sum, const BlockMix& mix, int k) {
  const uint32_t average = ((sum * mix.factor) >> 16) >> mix.shift;
  return static_cast<uint8_t>((average * mix.weight + mix.colourTerms[k]) >> 8);
}

// One block at a time: its sums added up, mixed, and written over its pixels four bytes a store
// (the fourth lands on the next pixel, which is written after it) but for the last pixel.
template <int32_t Block>
void MixBlocksOf(uint8_t* out, const uint16_t* sums, int32_t blocks, const BlockMix& mix) {
  for (int32_t b = 0; b < blocks; ++b, out += Block * 3, sums += Block * 3) {
    uint32_t sum[3] = {0, 0, 0};
    for (int32_t c = 0; c < Block * 3; c += 3) {
      for (int k = 0; k < 3; ++k) sum[k] += sums[c + k];
    }
    const uint32_t pixel = Mixed(sum[0], mix, 0) | uint32_t{Mixed(sum[1], mix, 1)} << 8 | uint32_t{Mixed(sum[2], mix, 2)} << 16;
    for (int32_t c = 0; c < Block - 1; ++c) std::memcpy(out + c * 3, &pixel, 4);
    std::memcpy(out + (Block - 1) * 3, &pixel, 3);
  }
}

}  // namespace

namespace scalar {

void SumColumns(uint16_t* sums, const uint8_t* top, intptr_t step, int32_t rowCount, int32_t bytes) {
  for (int32_t i = 0; i < bytes; ++i) sums[i] = top[i];
  for (int32_t r = 1; r < rowCount; ++r) {
    top += step;
    for (int32_t i = 0; i < bytes; ++i) sums[i] = static_cast<uint16_t>(sums[i] + top[i]);
  }
}

void MixBlocks(uint8_t* out, intptr_t step, int32_t rowCount, const uint16_t* sums, int32_t blocks, const BlockMix& mix) {
  WithBlockSize<2, BlockMix::MaxBlock>(mix.block, [&]<int32_t Block>() { MixBlocksOf<Block>(out, sums, blocks, mix); });
  CopyToRows(out, step, rowCount, blocks * mix.block * 3);
}

}  // namespace scalar

#if LUME_ROWS_SSE2
namespace {

// The block sums of eight bytes from i on.
template <int32_t Block>
inline __m128i BlockSums(const uint16_t* sums) {
  __m128i sum = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums));
  for (int32_t c = 1; c < Block; ++c) sum = _mm_add_epi16(sum, _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + 3 * c)));
  return sum;
}

// out[i] becomes the mix of the block that would start at byte i, 48 bytes a step (the colour
// terms repeat every 24 bytes, three vectors of eight); only the bytes at block starts are of
// use. Returns how many bytes it wrote.
template <int32_t Block>
int32_t MixEveryByte(uint8_t* out, const uint16_t* sums, int32_t bytes, const BlockMix& mix) {
  const __m128i factor = _mm_set1_epi16(static_cast<int16_t>(mix.factor));
  const __m128i shift = _mm_cvtsi32_si128(mix.shift);
  const __m128i weight = _mm_set1_epi16(static_cast<int16_t>(mix.weight));
  const auto run = RepeatColourTerms<24>(mix);
  const uint16_t* terms = run.terms;
  __m128i colour[3];
  for (int k = 0; k < 3; ++k) colour[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(terms + 8 * k));
  int32_t i = 0;
  for (; i + 48 <= bytes; i += 48) {
    __m128i mixed[6];
    for (int v = 0; v < 6; ++v) {
      const __m128i average = _mm_srl_epi16(_mm_mulhi_epu16(BlockSums<Block>(sums + i + 8 * v), factor), shift);
      mixed[v] = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(average, weight), colour[v % 3]), 8);
    }
    for (int k = 0; k < 3; ++k) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 16 * k), _mm_packus_epi16(mixed[2 * k], mixed[2 * k + 1]));
    }
  }
  return i;
}

// The blocks whose starts MixEveryByte reached get their start's pixel over all their pixels,
// the others are mixed one at a time.
template <int32_t Block>
void MixBlocksSse2(uint8_t* out, intptr_t step, int32_t rowCount, const uint16_t* sums, int32_t blocks, const BlockMix& mix) {
  constexpr int32_t BlockBytes = Block * 3;
  const int32_t reached = (MixEveryByte<Block>(out, sums, blocks * BlockBytes, mix) + BlockBytes - 1) / BlockBytes;
  for (int32_t b = 0; b < reached; ++b) {
    uint8_t* block = out + b * BlockBytes;
    for (int32_t c = 3; c < BlockBytes; c += 3) std::memcpy(block + c, block, 3);
  }
  CopyToRows(out, step, rowCount, reached * BlockBytes);
  scalar::MixBlocks(out + reached * BlockBytes, step, rowCount, sums + reached * BlockBytes, blocks - reached, mix);
}

}  // namespace
#endif

void SumColumns(uint16_t* sums, const uint8_t* top, intptr_t step, int32_t rowCount, int32_t bytes) {
#if LUME_ROWS_AVX512
  if (ActivePath() == VectorPath::Avx512) {
    avx512::SumColumns(sums, top, step, rowCount, bytes);
    return;
  }
#endif
  int32_t i = 0;
#if LUME_ROWS_AVX2
  if (ActivePath() == VectorPath::Avx2) i = avx2::SumColumns(sums, top, step, rowCount, bytes);
#endif
  scalar::SumColumns(sums + i, top + i, step, rowCount, bytes - i);
}

void MixBlocks(uint8_t* out, intptr_t step, int32_t rowCount, const uint16_t* sums, int32_t blocks, const BlockMix& mix) {
#if LUME_ROWS_AVX512
  if (ActivePath() == VectorPath::Avx512) {
    avx512::MixBlocks(out, step, rowCount, sums, blocks, mix);
    return;
  }
#endif
#if LUME_ROWS_AVX2
  if (ActivePath() == VectorPath::Avx2 && mix.block <= avx2::MixBlocksMaxBlock) {
    avx2::MixBlocks(out, step, rowCount, sums, blocks, mix);
    return;
  }
#endif
#if LUME_ROWS_SSE2
  // Beyond blocks of five, the sums of every byte's block cost more than a loop over the blocks
  // at eight bytes a vector.
  if (ActivePath() != VectorPath::Scalar) {
    const auto mixBlocks = [&]<int32_t Block>() { MixBlocksSse2<Block>(out, step, rowCount, sums, blocks, mix); };
    if (WithBlockSize<2, 5>(mix.block, mixBlocks)) return;
  }
#endif
  scalar::MixBlocks(out, step, rowCount, sums, blocks, mix);
}

}  // namespace lume::gfx::rows

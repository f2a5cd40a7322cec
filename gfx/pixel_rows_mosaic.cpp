// Row kernel of the mosaic: the mixed averages of a band's blocks from its column sums, worked
// out for every byte of the row at once (a vector computes them faster than a loop could pick
// out the block starts), with the division by the block's pixel count as a 16-bit
// multiplication.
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

namespace scalar {

void MixBlockStarts(uint8_t* out, const uint16_t* sums, int32_t bytes, const BlockMix& mix) {
  for (int32_t i = 0; i < bytes; ++i) {
    uint32_t sum = 0;
    for (int32_t c = 0; c < mix.block; ++c) sum += sums[i + 3 * c];
    const uint32_t average = ((sum * mix.factor) >> 16) >> mix.shift;
    out[i] = static_cast<uint8_t>((average * mix.weight + mix.colourTerms[i % 3]) >> 8);
  }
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

// 48 bytes a step: the colour terms repeat every 24 bytes, three vectors of eight.
template <int32_t Block>
int32_t MixBlockStartsSse2(uint8_t* out, const uint16_t* sums, int32_t bytes, const BlockMix& mix) {
  const __m128i factor = _mm_set1_epi16(static_cast<int16_t>(mix.factor));
  const __m128i shift = _mm_cvtsi32_si128(mix.shift);
  const __m128i weight = _mm_set1_epi16(static_cast<int16_t>(mix.weight));
  alignas(16) uint16_t terms[24];
  for (int i = 0; i < 24; ++i) terms[i] = mix.colourTerms[i % 3];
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

}  // namespace
#endif

void MixBlockStarts(uint8_t* out, const uint16_t* sums, int32_t bytes, const BlockMix& mix) {
  int32_t i = 0;
#if LUME_ROWS_SSE2
  if (ActivePath() != VectorPath::Scalar) {
    switch (mix.block) {
      case 2: i = MixBlockStartsSse2<2>(out, sums, bytes, mix); break;
      case 3: i = MixBlockStartsSse2<3>(out, sums, bytes, mix); break;
      case 4: i = MixBlockStartsSse2<4>(out, sums, bytes, mix); break;
      case 5: i = MixBlockStartsSse2<5>(out, sums, bytes, mix); break;
      default: break;
    }
  }
#endif
  // The rest of the row: its colour terms continue from byte i, a multiple of three.
  scalar::MixBlockStarts(out + i, sums + i, bytes - i, mix);
}

}  // namespace lume::gfx::rows

// The AVX-512 (byte and word instructions) forms of the keyed copy and the keyed blend, whole
// rows at a time.
//
// A block of 64 pixels is 192 bytes, three 64-byte vectors. Each byte comparison gives a 64-bit
// mask directly, so which pixels match a colour is worked out on the three masks as one 192-bit
// number in general-purpose registers. The results are written with byte-masked stores, so key
// pixels are never written and the keyed copy does not read the destination at all; the row's
// last pixels are loaded and stored through masks as well, with nothing read or written past
// the row. Loads through sparse masks cost more than whole loads on some processors, so the
// blend reads its destination blocks whole.
#include <array>

#include "gfx/pixel_rows.h"
#include "gfx/pixel_rows_simd.h"

#if LUME_ROWS_AVX512
#include <immintrin.h>

#define LUME_AVX512 __attribute__((target("avx512f,avx512bw")))

namespace lume::gfx::rows::avx512 {

namespace {

constexpr int32_t BlockPixels = 64;
constexpr int32_t BlockBytes = BlockPixels * 3;

// One bit per byte of a block: word k for the bytes of vector k.
struct Bits {
  uint64_t w[3];
};

// The bits of the bytes that begin a pixel, in word k.
constexpr std::array<uint64_t, 3> MakePixelStarts() {
  std::array<uint64_t, 3> starts{};
  for (int i = 0; i < BlockBytes; i += 3) starts[i / 64] |= uint64_t{1} << (i % 64);
  return starts;
}
constexpr std::array<uint64_t, 3> PixelStarts = MakePixelStarts();

// From the equal bytes, the bits of the pixels whose three bytes all match, set on all three.
// A pixel may straddle two words, so the neighbours' bits are carried across.
inline Bits WholePixels(const Bits& equal) {
  Bits firsts, whole;
  for (int k = 0; k < 3; ++k) {
    const uint64_t next = k < 2 ? equal.w[k + 1] : 0;
    firsts.w[k] = equal.w[k] & ((equal.w[k] >> 1) | (next << 63)) & ((equal.w[k] >> 2) | (next << 62)) & PixelStarts[k];
  }
  for (int k = 0; k < 3; ++k) {
    const uint64_t previous = k > 0 ? firsts.w[k - 1] : 0;
    whole.w[k] = firsts.w[k] | (firsts.w[k] << 1) | (firsts.w[k] << 2) | (previous >> 63) | (previous >> 62);
  }
  return whole;
}

// The bytes of the block that lie in the row, for a block of `pixels` (at most 64) pixels.
inline Bits InRow(int32_t pixels) {
  Bits bits;
  for (int k = 0; k < 3; ++k) {
    const int32_t bytes = pixels * 3 - 64 * k;
    bits.w[k] = bytes >= 64 ? ~uint64_t{0} : bytes <= 0 ? 0 : (uint64_t{1} << bytes) - 1;
  }
  return bits;
}

// A colour's bytes for the three vectors of a block.
struct Pattern {
  __m512i v[3];
};

LUME_AVX512 inline Pattern Broadcast(Pixel colour) {
  alignas(64) uint8_t bytes[BlockBytes];
  for (int i = 0; i < BlockBytes; i += 3) {
    bytes[i] = colour.blue;
    bytes[i + 1] = colour.green;
    bytes[i + 2] = colour.red;
  }
  Pattern pattern;
  for (int k = 0; k < 3; ++k) pattern.v[k] = _mm512_load_si512(bytes + 64 * k);
  return pattern;
}

LUME_AVX512 inline Bits Matches(const __m512i v[3], const Pattern& colour) {
  Bits equal;
  for (int k = 0; k < 3; ++k) equal.w[k] = _mm512_cmpeq_epi8_mask(v[k], colour.v[k]);
  return WholePixels(equal);
}

// The block's bytes where `bits` is set (zero elsewhere); nothing else is read.
LUME_AVX512 inline void Load(const uint8_t* p, const Bits& bits, __m512i v[3]) {
  for (int k = 0; k < 3; ++k) v[k] = _mm512_maskz_loadu_epi8(bits.w[k], p + 64 * k);
}

LUME_AVX512 inline void CopyKeyedBlock(uint8_t* dst, const uint8_t* src, const Bits& inRow, const Pattern& key) {
  __m512i s[3];
  Load(src, inRow, s);
  const Bits keys = Matches(s, key);
  for (int k = 0; k < 3; ++k) _mm512_mask_storeu_epi8(dst + 64 * k, inRow.w[k] & ~keys.w[k], s[k]);
}

struct BlendWeights {
  Pattern key;
  __m512i take;
  __m512i keep;
};

LUME_AVX512 inline void BlendKeyedBlock(uint8_t* dst, const uint8_t* src, const Bits& inRow, const BlendWeights& blend) {
  __m512i s[3];
  Load(src, inRow, s);
  Bits drawn = Matches(s, blend.key);
  for (int k = 0; k < 3; ++k) drawn.w[k] = inRow.w[k] & ~drawn.w[k];
  if ((drawn.w[0] | drawn.w[1] | drawn.w[2]) == 0) return;
  const __m512i zero = _mm512_setzero_si512();
  __m512i d[3];
  Load(dst, inRow, d);
  for (int k = 0; k < 3; ++k) {
    const __m512i low = _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpacklo_epi8(s[k], zero), blend.take),
                                         _mm512_mullo_epi16(_mm512_unpacklo_epi8(d[k], zero), blend.keep));
    const __m512i high = _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpackhi_epi8(s[k], zero), blend.take),
                                          _mm512_mullo_epi16(_mm512_unpackhi_epi8(d[k], zero), blend.keep));
    _mm512_mask_storeu_epi8(dst + 64 * k, drawn.w[k], _mm512_packus_epi16(_mm512_srli_epi16(low, 8), _mm512_srli_epi16(high, 8)));
  }
}

}  // namespace

// Each kernel draws the row's whole blocks and then the block cut to the row's last pixels.

LUME_AVX512 void CopyKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key) {
  const Pattern keyPattern = Broadcast(key);
  const Bits whole = InRow(BlockPixels);
  int32_t i = 0;
  for (; i + BlockPixels <= pixels; i += BlockPixels) CopyKeyedBlock(dst + i * 3, src + i * 3, whole, keyPattern);
  if (i < pixels) CopyKeyedBlock(dst + i * 3, src + i * 3, InRow(pixels - i), keyPattern);
}

LUME_AVX512 void BlendKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, uint32_t alpha) {
  const BlendWeights weights{Broadcast(key), _mm512_set1_epi16(static_cast<int16_t>(alpha)),
                             _mm512_set1_epi16(static_cast<int16_t>(256 - alpha))};
  const Bits whole = InRow(BlockPixels);
  int32_t i = 0;
  for (; i + BlockPixels <= pixels; i += BlockPixels) BlendKeyedBlock(dst + i * 3, src + i * 3, whole, weights);
  if (i < pixels) BlendKeyedBlock(dst + i * 3, src + i * 3, InRow(pixels - i), weights);
}

}  // namespace lume::gfx::rows::avx512

#endif

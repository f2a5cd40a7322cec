// The AVX2 forms of the keyed copies and of the blend, free of branches inside a row.
//
// A block of 32 pixels is 96 bytes, six 16-byte quarters. Vector k holds quarter k in its low
// half and quarter k + 3 in its high half, so both halves see the same byte positions of a
// 16-pixel block and every step works within halves, as the instructions do. Which pixels
// match a colour is found on the byte comparisons themselves: each pixel's first byte gets the
// AND of its three bytes (its neighbours come from the next vector by a byte alignment), and a
// byte shuffle copies that onto the pixel's other bytes.
#include "gfx/pixel_rows.h"
#include "gfx/pixel_rows_simd.h"

#if LUME_ROWS_AVX2

namespace lume::gfx::rows::avx2 {

using detail::MakePattern;
using detail::MakeWidePattern;

namespace {

constexpr int32_t WideBlockPixels = 32;

LUME_AVX2 inline void Load(const uint8_t* p, __m256i v[3]) {
  for (int k = 0; k < 3; ++k) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48 + 16 * k));
    v[k] = _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
  }
}

LUME_AVX2 inline void Store(uint8_t* p, const __m256i v[3]) {
  for (int k = 0; k < 3; ++k) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16 * k), _mm256_castsi256_si128(v[k]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 48 + 16 * k), _mm256_extracti128_si256(v[k], 1));
  }
}

// A colour's bytes for the three vectors of a block.
struct WidePattern {
  __m256i v[3];
};

LUME_AVX2 inline WidePattern Broadcast(Pixel colour) {
  const detail::Pattern narrow = MakePattern(colour);
  WidePattern pattern;
  for (int k = 0; k < 3; ++k) pattern.v[k] = _mm256_broadcastsi128_si256(narrow.v[k]);
  return pattern;
}

// Carries, in every byte of a pixel, the AND of the pixel's three bytes: each pixel's first byte
// gets the AND of its three bytes (its neighbours come from the next vector by a byte
// alignment), and a byte shuffle copies that onto the pixel's other bytes. Bits stay apart, so
// one pass answers one question per bit.
LUME_AVX2 inline void WholePixels(const __m256i e[3], __m256i out[3]) {
  // t[j]: bytes j, j + 1 and j + 2 all equal, which counts where a pixel starts.
  const __m256i t0 = _mm256_and_si256(e[0], _mm256_and_si256(_mm256_alignr_epi8(e[1], e[0], 1), _mm256_alignr_epi8(e[1], e[0], 2)));
  const __m256i t1 = _mm256_and_si256(e[1], _mm256_and_si256(_mm256_alignr_epi8(e[2], e[1], 1), _mm256_alignr_epi8(e[2], e[1], 2)));
  const __m256i t2 = _mm256_and_si256(e[2], _mm256_and_si256(_mm256_bsrli_epi128(e[2], 1), _mm256_bsrli_epi128(e[2], 2)));
  // Byte j of a half takes the start of its pixel: vector 0 starts at a pixel; vector 1 starts
  // one byte into pixel 5 (t0[15] moved in front), vector 2 two bytes into pixel 10 (t1[14..15]).
  const __m256i starts0 = _mm256_setr_epi8(0, 0, 0, 3, 3, 3, 6, 6, 6, 9, 9, 9, 12, 12, 12, 15,
                                           0, 0, 0, 3, 3, 3, 6, 6, 6, 9, 9, 9, 12, 12, 12, 15);
  const __m256i starts1 = _mm256_setr_epi8(0, 0, 3, 3, 3, 6, 6, 6, 9, 9, 9, 12, 12, 12, 15, 15,
                                           0, 0, 3, 3, 3, 6, 6, 6, 9, 9, 9, 12, 12, 12, 15, 15);
  const __m256i starts2 = _mm256_setr_epi8(0, 3, 3, 3, 6, 6, 6, 9, 9, 9, 12, 12, 12, 15, 15, 15,
                                           0, 3, 3, 3, 6, 6, 6, 9, 9, 9, 12, 12, 12, 15, 15, 15);
  out[0] = _mm256_shuffle_epi8(t0, starts0);
  out[1] = _mm256_shuffle_epi8(_mm256_alignr_epi8(t1, t0, 15), starts1);
  out[2] = _mm256_shuffle_epi8(_mm256_alignr_epi8(t2, t1, 14), starts2);
}

// 0xFF on every byte of the pixels equal to the colour.
LUME_AVX2 inline void Matches(const __m256i v[3], const WidePattern& colour, __m256i out[3]) {
  __m256i equal[3];
  for (int k = 0; k < 3; ++k) equal[k] = _mm256_cmpeq_epi8(v[k], colour.v[k]);
  WholePixels(equal, out);
}

// In one pass for two colours: the top bit of every byte of the pixels equal to `first`, the
// next bit for `second`. The byte blend reads the top bit only.
LUME_AVX2 inline void MatchesEither(const __m256i v[3], const WidePattern& first, const WidePattern& second,
                                    __m256i out[3]) {
  const __m256i top = _mm256_set1_epi8(static_cast<char>(0x80));
  const __m256i next = _mm256_set1_epi8(0x40);
  __m256i equal[3];
  for (int k = 0; k < 3; ++k) {
    equal[k] = _mm256_or_si256(_mm256_and_si256(_mm256_cmpeq_epi8(v[k], first.v[k]), top),
                               _mm256_and_si256(_mm256_cmpeq_epi8(v[k], second.v[k]), next));
  }
  WholePixels(equal, out);
}

// (p * wp + q * wq) >> 8 per byte, with 16-bit weights whose products sum below 65536.
LUME_AVX2 inline __m256i Mix(__m256i p, __m256i wp, __m256i q, __m256i wq) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(p, zero), wp),
                                       _mm256_mullo_epi16(_mm256_unpacklo_epi8(q, zero), wq));
  const __m256i high = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(p, zero), wp),
                                        _mm256_mullo_epi16(_mm256_unpackhi_epi8(q, zero), wq));
  return _mm256_packus_epi16(_mm256_srli_epi16(low, 8), _mm256_srli_epi16(high, 8));
}

}  // namespace

LUME_AVX2 int32_t CopyKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key) {
  const WidePattern keyPattern = Broadcast(key);
  int32_t i = 0;
  for (; i + WideBlockPixels <= pixels; i += WideBlockPixels) {
    __m256i s[3], d[3], isKey[3];
    Load(src + i * 3, s);
    Load(dst + i * 3, d);
    Matches(s, keyPattern, isKey);
    for (int k = 0; k < 3; ++k) d[k] = _mm256_blendv_epi8(s[k], d[k], isKey[k]);
    Store(dst + i * 3, d);
  }
  return i;
}

LUME_AVX2 int32_t CopyKeyedTinted(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, const Tint& tint) {
  const WidePattern keyPattern = Broadcast(key);
  const WidePattern markerPattern = Broadcast(tint.marker);
  const uint16_t pull = static_cast<uint16_t>(256 - tint.alpha);
  const detail::WidePattern narrowPulled = MakeWidePattern(static_cast<uint16_t>(tint.colour.blue * pull),
                                                           static_cast<uint16_t>(tint.colour.green * pull),
                                                           static_cast<uint16_t>(tint.colour.red * pull));
  __m256i pulled[6];
  for (int k = 0; k < 6; ++k) pulled[k] = _mm256_broadcastsi128_si256(narrowPulled.v[k]);
  const __m256i keep = _mm256_set1_epi16(static_cast<int16_t>(tint.alpha));
  const __m256i zero = _mm256_setzero_si256();
  int32_t i = 0;
  for (; i + WideBlockPixels <= pixels; i += WideBlockPixels) {
    __m256i s[3], d[3], isKeyOrMarker[3];
    Load(src + i * 3, s);
    Load(dst + i * 3, d);
    MatchesEither(s, keyPattern, markerPattern, isKeyOrMarker);
    for (int k = 0; k < 3; ++k) {
      const __m256i isKey = isKeyOrMarker[k];
      const __m256i isMarker = _mm256_add_epi8(isKeyOrMarker[k], isKeyOrMarker[k]);
      const __m256i low = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d[k], zero), keep), pulled[2 * k]);
      const __m256i high = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d[k], zero), keep), pulled[2 * k + 1]);
      const __m256i tinted = _mm256_packus_epi16(_mm256_srli_epi16(low, 8), _mm256_srli_epi16(high, 8));
      // The key is tested first: a pixel that is both keeps the destination.
      d[k] = _mm256_blendv_epi8(_mm256_blendv_epi8(s[k], tinted, isMarker), d[k], isKey);
    }
    Store(dst + i * 3, d);
  }
  return i;
}

LUME_AVX2 int32_t BlendKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, uint32_t alpha) {
  const WidePattern keyPattern = Broadcast(key);
  const __m256i take = _mm256_set1_epi16(static_cast<int16_t>(alpha));
  const __m256i keep = _mm256_set1_epi16(static_cast<int16_t>(256 - alpha));
  int32_t i = 0;
  for (; i + WideBlockPixels <= pixels; i += WideBlockPixels) {
    __m256i s[3], d[3], isKey[3];
    Load(src + i * 3, s);
    Load(dst + i * 3, d);
    Matches(s, keyPattern, isKey);
    for (int k = 0; k < 3; ++k) d[k] = _mm256_blendv_epi8(Mix(s[k], take, d[k], keep), d[k], isKey[k]);
    Store(dst + i * 3, d);
  }
  return i;
}

LUME_AVX2 int32_t Blend(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, uint32_t weight) {
  const __m256i take = _mm256_set1_epi16(static_cast<int16_t>(weight));
  const __m256i rest = _mm256_set1_epi16(static_cast<int16_t>(256 - weight));
  int32_t i = 0;
  for (; i + 32 <= bytes; i += 32) {
    const __m256i va = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
    const __m256i vb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), Mix(vb, take, va, rest));
  }
  return i;
}

}  // namespace lume::gfx::rows::avx2

#endif

// Vector helpers of the row kernels (local to gfx/): SSE2 on x86-64, where a block of 16
// pixels is 48 bytes, three vectors, so a colour's byte pattern repeats exactly per block.
#pragma once

#include <cstdint>

#include "gfx/pixel_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define LUME_ROWS_SSE2 1
#endif

namespace lume::gfx::rows::detail {

inline bool Equal(const uint8_t* p, Pixel c) { return p[0] == c.blue && p[1] == c.green && p[2] == c.red; }

// Pixels per block of the vector forms.
constexpr int32_t BlockPixels = 16;

#if LUME_ROWS_SSE2

// The three vectors of a block of 16 pixels of one colour.
struct Pattern {
  __m128i v[3];
};

inline Pattern MakePattern(Pixel colour) {
  alignas(16) uint8_t bytes[48];
  for (int i = 0; i < 48; i += 3) {
    bytes[i] = colour.blue;
    bytes[i + 1] = colour.green;
    bytes[i + 2] = colour.red;
  }
  Pattern pattern;
  for (int k = 0; k < 3; ++k) pattern.v[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes + 16 * k));
  return pattern;
}

// 16-bit lanes holding, per byte position of a block, the given per-channel values: lanes
// [2 * k] for bytes 0..7 of vector k, lanes [2 * k + 1] for bytes 8..15.
struct WidePattern {
  __m128i v[6];
};

inline WidePattern MakeWidePattern(uint16_t blue, uint16_t green, uint16_t red) {
  alignas(16) uint16_t words[48];
  for (int i = 0; i < 48; i += 3) {
    words[i] = blue;
    words[i + 1] = green;
    words[i + 2] = red;
  }
  WidePattern pattern;
  for (int k = 0; k < 6; ++k) pattern.v[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(words + 8 * k));
  return pattern;
}

inline void Load(const uint8_t* p, __m128i v[3]) {
  for (int k = 0; k < 3; ++k) v[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
}

inline void Store(uint8_t* p, const __m128i v[3]) {
  for (int k = 0; k < 3; ++k) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16 * k), v[k]);
}

// Per byte 0xFF where the byte equals the pattern's byte.
inline void CompareBytes(const __m128i v[3], const Pattern& colour, __m128i e[3]) {
  for (int k = 0; k < 3; ++k) e[k] = _mm_cmpeq_epi8(v[k], colour.v[k]);
}

// How many pixels of a block equal the colour, judged from the byte comparison: None and All
// are exact; Some means the per-pixel mask must be worked out.
enum class Share { None, All, Some };

inline Share ShareOf(const __m128i e[3], const Pattern& first) {
  if (_mm_movemask_epi8(_mm_and_si128(e[0], _mm_and_si128(e[1], e[2]))) == 0xFFFF) return Share::All;
  // A pixel can only match when its first byte does.
  __m128i starts = _mm_or_si128(_mm_and_si128(e[0], first.v[0]),
                                _mm_or_si128(_mm_and_si128(e[1], first.v[1]), _mm_and_si128(e[2], first.v[2])));
  return _mm_movemask_epi8(starts) == 0 ? Share::None : Share::Some;
}

// Per byte 0xFF where the whole pixel equals the compared colour, else 0. `first` has 0xFF on
// the first byte of every pixel.
inline void PixelMask(const __m128i e[3], const Pattern& first, __m128i out[3]) {
  const __m128i e0 = e[0], e1 = e[1], e2 = e[2];
  // On each pixel's first byte: that byte, the next and the one after all matched.
  __m128i a0 = _mm_and_si128(
      _mm_and_si128(e0, first.v[0]),
      _mm_and_si128(_mm_or_si128(_mm_srli_si128(e0, 1), _mm_slli_si128(e1, 15)),
                    _mm_or_si128(_mm_srli_si128(e0, 2), _mm_slli_si128(e1, 14))));
  __m128i a1 = _mm_and_si128(
      _mm_and_si128(e1, first.v[1]),
      _mm_and_si128(_mm_or_si128(_mm_srli_si128(e1, 1), _mm_slli_si128(e2, 15)),
                    _mm_or_si128(_mm_srli_si128(e1, 2), _mm_slli_si128(e2, 14))));
  __m128i a2 = _mm_and_si128(_mm_and_si128(e2, first.v[2]),
                             _mm_and_si128(_mm_srli_si128(e2, 1), _mm_srli_si128(e2, 2)));
  // Spread the flag from the first byte over the other two.
  out[0] = _mm_or_si128(a0, _mm_or_si128(_mm_slli_si128(a0, 1), _mm_slli_si128(a0, 2)));
  out[1] = _mm_or_si128(_mm_or_si128(a1, _mm_or_si128(_mm_slli_si128(a1, 1), _mm_slli_si128(a1, 2))),
                        _mm_or_si128(_mm_srli_si128(a0, 15), _mm_srli_si128(a0, 14)));
  out[2] = _mm_or_si128(_mm_or_si128(a2, _mm_or_si128(_mm_slli_si128(a2, 1), _mm_slli_si128(a2, 2))),
                        _mm_or_si128(_mm_srli_si128(a1, 15), _mm_srli_si128(a1, 14)));
}

// mask ? yes : no, per byte.
inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// (p * wp + q * wq) >> 8 per byte, with 16-bit weights whose products sum below 65536.
inline __m128i Mix(__m128i p, __m128i wpLo, __m128i wpHi, __m128i q, __m128i wqLo, __m128i wqHi) {
  const __m128i zero = _mm_setzero_si128();
  __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), wpLo),
                             _mm_mullo_epi16(_mm_unpacklo_epi8(q, zero), wqLo));
  __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), wpHi),
                             _mm_mullo_epi16(_mm_unpackhi_epi8(q, zero), wqHi));
  return _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
}

#endif

}  // namespace lume::gfx::rows::detail

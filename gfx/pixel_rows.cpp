/*
 * Row kernels over 24-bit pixels stored as blue, green, red: plain, keyed and keyed-tinted copies,
 * keyed blends, fills, and blends with one weight, per-byte weights or a clamped ramp. Each
 * dispatching form runs 16-pixel (48-byte) blocks with SSE2 when it is built in, then hands the
 * rest of the row to the matching scalar form from the first pixel the vector loop did not take,
 * so both paths give the same bytes. The keyed forms take the vector path only when ReadsOwnOutput
 * is false for the row; otherwise the whole row goes to the scalar form. PlanCompose turns a row
 * of per-pixel weights into stretches of copy-A, copy-B and blend, and ApplyCompose then walks
 * that plan over the three rows; the plan must be built before it is applied.
 */
#include "gfx/pixel_rows.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
// When SSE2 is not defined, every dispatching form leaves i at 0 and the scalar form does the
// whole row.
#define LUME_ROWS_SSE2 1
#endif

namespace lume::gfx::rows {
namespace {

// Compares all three bytes; the scalar keyed forms skip a pixel only on an exact match.
inline bool Equal(const uint8_t* p, Pixel c) { return p[0] == c.blue && p[1] == c.green && p[2] == c.red; }

// Pixels per block of the vector forms: 16 pixels are 48 bytes, three vectors, so the colour
// pattern of a block repeats exactly.
constexpr int32_t BlockPixels = 16;

#if LUME_ROWS_SSE2

// The three vectors of a block of 16 pixels of one colour.
struct Pattern {
  // v[k] holds bytes 16k..16k+15 of the block, so a vector starts mid-pixel: byte 16 is the green
  // of pixel 5.
  __m128i v[3];
};

Pattern MakePattern(Pixel colour) {
  // _mm_load_si128 needs 16-byte alignment, so the staging array must be aligned.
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

// Each value is a byte times at most 256, so 255 * 256 = 65280 still fits a 16-bit lane.
WidePattern MakeWidePattern(uint16_t blue, uint16_t green, uint16_t red) {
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

// Reads 48 bytes from p without alignment; the caller only calls it for a whole block of 16
// pixels.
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

// All needs every byte of all three vectors to match. None is exact because the blue byte must
// match for the pixel to match. Some can also mean a blue byte matched while the rest of that
// pixel did not; PixelMask then gives an empty mask.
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
  // Pixels 5 (bytes 15..17) and 10 (bytes 30..32) straddle vectors. The left shifts of the next
  // vector by 14 and 15 bytes bring its first bytes alongside the end of this one. Pixel 15 ends
  // at byte 47, so vector 2 needs no neighbour.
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
  // The right shifts by 14 and 15 carry a flag on byte 15 (pixel 5's blue) or byte 14 of vector 1
  // (pixel 10's blue) onto the bytes that pixel has in the next vector.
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
  // Bytes are widened to 16-bit lanes, multiplied, added and shifted right by 8. With weights w
  // and 256 - w the sum is at most 255 * 256, so the logical shift reads it as unsigned and the
  // pack never saturates.
  const __m128i zero = _mm_setzero_si128();
  __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), wpLo),
                             _mm_mullo_epi16(_mm_unpacklo_epi8(q, zero), wqLo));
  __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), wpHi),
                             _mm_mullo_epi16(_mm_unpackhi_epi8(q, zero), wqHi));
  return _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
}

#endif

}  // namespace

// ---- scalar forms ------------------------------------------------------------------------

namespace scalar {

// All three bytes are read before any is written, so a dst that overlaps src within one pixel
// still gets the pixel as it was.
void CopyKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key) {
  for (int32_t i = 0; i < pixels; ++i, dst += 3, src += 3) {
    if (Equal(src, key)) continue;
    uint8_t blue = src[0], green = src[1], red = src[2];
    dst[0] = blue;
    dst[1] = green;
    dst[2] = red;
  }
}

void CopyKeyedTinted(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, const Tint& tint) {
  // Alpha is the share of dst kept: with alpha 192, dst 200 and a colour byte of 0, a marker pixel
  // gives (200 * 192) >> 8 = 150.
  const uint32_t keep = tint.alpha, pull = 256 - tint.alpha;
  for (int32_t i = 0; i < pixels; ++i, dst += 3, src += 3) {
    if (Equal(src, key)) continue;
    if (Equal(src, tint.marker)) {
      dst[0] = static_cast<uint8_t>((dst[0] * keep + tint.colour.blue * pull) >> 8);
      dst[1] = static_cast<uint8_t>((dst[1] * keep + tint.colour.green * pull) >> 8);
      dst[2] = static_cast<uint8_t>((dst[2] * keep + tint.colour.red * pull) >> 8);
      continue;
    }
    uint8_t blue = src[0], green = src[1], red = src[2];
    dst[0] = blue;
    dst[1] = green;
    dst[2] = red;
  }
}

// Alpha is the share of src: with alpha 64, dst 200 and src 100, the result is (200 * 192 + 100 *
// 64) >> 8 = 175.
void BlendKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, uint32_t alpha) {
  const uint32_t keep = 256 - alpha;
  for (int32_t i = 0; i < pixels; ++i, dst += 3, src += 3) {
    if (Equal(src, key)) continue;
    uint8_t blue = src[0], green = src[1], red = src[2];
    dst[0] = static_cast<uint8_t>((dst[0] * keep + blue * alpha) >> 8);
    dst[1] = static_cast<uint8_t>((dst[1] * keep + green * alpha) >> 8);
    dst[2] = static_cast<uint8_t>((dst[2] * keep + red * alpha) >> 8);
  }
}

// Weight is b's share per byte: 0 gives a, 256 gives b, and 128 with a = 10, b = 30 gives 20.
void Blend(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, uint32_t weight) {
  const uint32_t rest = 256 - weight;
  for (int32_t i = 0; i < bytes; ++i) dst[i] = static_cast<uint8_t>((b[i] * weight + a[i] * rest) >> 8);
}

// One weight per byte, not per pixel; PlanCompose writes the same weight into all three bytes of a
// pixel.
void BlendWeighted(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, const uint16_t* weights) {
  for (int32_t i = 0; i < bytes; ++i) {
    uint32_t weight = weights[i];
    dst[i] = static_cast<uint8_t>((b[i] * weight + a[i] * (256 - weight)) >> 8);
  }
}

void BlendRamp(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, const int16_t* base, int32_t shift) {
  for (int32_t i = 0; i < bytes; ++i) {
    // With base 300 and shift 100 the weight is 200; results below 0 or above 256 are held at
    // those ends.
    const uint32_t weight = static_cast<uint32_t>(std::clamp(base[i] - shift, 0, 256));
    dst[i] = static_cast<uint8_t>((b[i] * weight + a[i] * (256 - weight)) >> 8);
  }
}

}  // namespace scalar

// ---- dispatching forms -------------------------------------------------------------------

void Copy(uint8_t* dst, const uint8_t* src, int32_t pixels) {
  if (pixels <= 0 || dst == src) return;
  size_t bytes = static_cast<size_t>(pixels) * 3;
  // A row that does not read its own output is a single memmove.
  if (!ReadsOwnOutput(dst, src, pixels)) {
    std::memmove(dst, src, bytes);
    return;
  }
  // dst = src + distance: each chunk of `distance` bytes reads what the previous chunk wrote.
  size_t distance = static_cast<size_t>(dst - src);
  // Each chunk is at most `distance` bytes, so no single memcpy overlaps itself. With distance 3,
  // the first chunk copies pixel 0 onto pixel 1, the next reads that pixel 1 into pixel 2, and so
  // on, so pixel 0 repeats along the row.
  for (size_t done = 0; done < bytes; done += distance) std::memcpy(dst + done, src + done, std::min(distance, bytes - done));
}

void CopyKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key) {
  int32_t i = 0;
#if LUME_ROWS_SSE2
  if (!ReadsOwnOutput(dst, src, pixels)) {
    const Pattern keyPattern = MakePattern(key);
    // The 0xFF on each pixel's blue byte is the `first` mask that ShareOf and PixelMask need.
    const Pattern first = MakePattern({0xFF, 0, 0});
    for (; i + BlockPixels <= pixels; i += BlockPixels) {
      __m128i s[3], d[3], e[3], isKey[3];
      Load(src + i * 3, s);
      CompareBytes(s, keyPattern, e);
      const Share keys = ShareOf(e, first);
      // A block made only of key pixels leaves dst untouched, so dst need not even be loaded.
      if (keys == Share::All) continue;
      if (keys == Share::None) {
        Store(dst + i * 3, s);
        continue;
      }
      // Only a mixed block loads dst, so that key pixels keep what dst held.
      Load(dst + i * 3, d);
      PixelMask(e, first, isKey);
      for (int k = 0; k < 3; ++k) d[k] = Select(isKey[k], d[k], s[k]);
      Store(dst + i * 3, d);
    }
  }
#endif
  scalar::CopyKeyed(dst + i * 3, src + i * 3, pixels - i, key);
}

void CopyKeyedTinted(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, const Tint& tint) {
  int32_t i = 0;
#if LUME_ROWS_SSE2
  if (!ReadsOwnOutput(dst, src, pixels)) {
    const Pattern keyPattern = MakePattern(key);
    const Pattern markerPattern = MakePattern(tint.marker);
    const Pattern first = MakePattern({0xFF, 0, 0});
    // pull is 0..256 for the alpha values a tint holds, so the colour times pull fits 16 bits.
    const uint16_t pull = static_cast<uint16_t>(256 - tint.alpha);
    const __m128i keep = _mm_set1_epi16(static_cast<int16_t>(tint.alpha));
    // The colour * (256 - alpha) term is the same for every block, so it is built once; each
    // tinted byte is then (d * alpha + pulled) >> 8, as in the scalar form.
    const WidePattern pulled = MakeWidePattern(static_cast<uint16_t>(tint.colour.blue * pull),
                                               static_cast<uint16_t>(tint.colour.green * pull),
                                               static_cast<uint16_t>(tint.colour.red * pull));
    const __m128i zero = _mm_setzero_si128();
    for (; i + BlockPixels <= pixels; i += BlockPixels) {
      __m128i s[3], d[3], e[3], isKey[3], isMarker[3];
      Load(src + i * 3, s);
      CompareBytes(s, keyPattern, e);
      const Share keys = ShareOf(e, first);
      if (keys == Share::All) continue;
      if (keys == Share::Some) {
        PixelMask(e, first, isKey);
      } else {
        // With no key pixel the key mask is all zero, and the selects below keep s or the tint.
        isKey[0] = isKey[1] = isKey[2] = zero;
      }
      CompareBytes(s, markerPattern, e);
      const Share markers = ShareOf(e, first);
      if (keys == Share::None && markers == Share::None) {
        Store(dst + i * 3, s);
        continue;
      }
      Load(dst + i * 3, d);
      if (markers == Share::None) {
        for (int k = 0; k < 3; ++k) d[k] = Select(isKey[k], d[k], s[k]);
      } else {
        PixelMask(e, first, isMarker);
        for (int k = 0; k < 3; ++k) {
          __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d[k], zero), keep), pulled.v[2 * k]);
          __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d[k], zero), keep), pulled.v[2 * k + 1]);
          __m128i tinted = _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
          // The key is tested before the marker, as in the scalar form, so a pixel equal to both
          // leaves dst as it was.
          d[k] = Select(isKey[k], d[k], Select(isMarker[k], tinted, s[k]));
        }
      }
      Store(dst + i * 3, d);
    }
  }
#endif
  scalar::CopyKeyedTinted(dst + i * 3, src + i * 3, pixels - i, key, tint);
}

void BlendKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, uint32_t alpha) {
  int32_t i = 0;
#if LUME_ROWS_SSE2
  if (!ReadsOwnOutput(dst, src, pixels)) {
    const Pattern keyPattern = MakePattern(key);
    const Pattern first = MakePattern({0xFF, 0, 0});
    // take weights src and keep weights dst, so Mix gives (s * alpha + d * (256 - alpha)) >> 8, as
    // in scalar::BlendKeyed.
    const __m128i take = _mm_set1_epi16(static_cast<int16_t>(alpha));
    const __m128i keep = _mm_set1_epi16(static_cast<int16_t>(256 - alpha));
    for (; i + BlockPixels <= pixels; i += BlockPixels) {
      __m128i s[3], d[3], e[3], isKey[3];
      Load(src + i * 3, s);
      CompareBytes(s, keyPattern, e);
      const Share keys = ShareOf(e, first);
      if (keys == Share::All) continue;
      Load(dst + i * 3, d);
      if (keys == Share::None) {
        for (int k = 0; k < 3; ++k) d[k] = Mix(s[k], take, take, d[k], keep, keep);
      } else {
        PixelMask(e, first, isKey);
        for (int k = 0; k < 3; ++k) d[k] = Select(isKey[k], d[k], Mix(s[k], take, take, d[k], keep, keep));
      }
      Store(dst + i * 3, d);
    }
  }
#endif
  scalar::BlendKeyed(dst + i * 3, src + i * 3, pixels - i, key, alpha);
}

void Fill(uint8_t* dst, int32_t pixels, Pixel colour) {
  uint8_t pattern[48];
  for (int i = 0; i < 48; i += 3) {
    pattern[i] = colour.blue;
    pattern[i + 1] = colour.green;
    pattern[i + 2] = colour.red;
  }
  int32_t i = 0;
  // Whole 48-byte copies of the pattern; the pattern starts on a blue byte, so the tail can copy
  // its first (pixels - i) * 3 bytes. For 20 pixels that is one 48-byte copy and a 12-byte tail.
  for (; i + BlockPixels <= pixels; i += BlockPixels) std::memcpy(dst + i * 3, pattern, sizeof pattern);
  std::memcpy(dst + i * 3, pattern, static_cast<size_t>(pixels - i) * 3);
}

// Works in bytes, 16 at a time. Each position is read from a and b before dst is written there, so
// dst may be a or b.
void Blend(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, uint32_t weight) {
  int32_t i = 0;
#if LUME_ROWS_SSE2
  const __m128i take = _mm_set1_epi16(static_cast<int16_t>(weight));
  const __m128i rest = _mm_set1_epi16(static_cast<int16_t>(256 - weight));
  for (; i + 16 <= bytes; i += 16) {
    __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Mix(vb, take, take, va, rest, rest));
  }
#endif
  scalar::Blend(dst + i, a + i, b + i, bytes - i, weight);
}

void BlendWeighted(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, const uint16_t* weights) {
  int32_t i = 0;
#if LUME_ROWS_SSE2
  const __m128i full = _mm_set1_epi16(256);
  for (; i + 16 <= bytes; i += 16) {
    __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    // wLo holds the weights of bytes 0..7 and wHi those of bytes 8..15, the same halves that Mix
    // unpacks.
    __m128i wLo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + i));
    __m128i wHi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + i + 8));
    __m128i mixed = Mix(vb, wLo, wHi, va, _mm_sub_epi16(full, wLo), _mm_sub_epi16(full, wHi));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), mixed);
  }
#endif
  scalar::BlendWeighted(dst + i, a + i, b + i, bytes - i, weights + i);
}

void BlendRamp(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, const int16_t* base, int32_t shift) {
  int32_t i = 0;
#if LUME_ROWS_SSE2
  const __m128i by = _mm_set1_epi16(static_cast<int16_t>(shift));
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256);
  for (; i + 16 <= bytes; i += 16) {
    __m128i wLo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + i));
    __m128i wHi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + i + 8));
    // The saturating subtract keeps base - shift in 16 bits; the max and min then hold the weight
    // to 0..256, as std::clamp does in the scalar form.
    wLo = _mm_min_epi16(_mm_max_epi16(_mm_subs_epi16(wLo, by), zero), full);
    wHi = _mm_min_epi16(_mm_max_epi16(_mm_subs_epi16(wHi, by), zero), full);
    __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    __m128i mixed = Mix(vb, wLo, wHi, va, _mm_sub_epi16(full, wLo), _mm_sub_epi16(full, wHi));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), mixed);
  }
#endif
  scalar::BlendRamp(dst + i, a + i, b + i, bytes - i, base + i, shift);
}

void ComposeUniform(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t pixels, uint32_t weight) {
  size_t bytes = static_cast<size_t>(pixels) * 3;
  // Weights 0 and 256 become plain moves. Blend would give the same bytes, since (a * 256) >> 8 =
  // a. memmove allows dst to overlap its source.
  if (weight == 0) {
    if (dst != a) std::memmove(dst, a, bytes);
  } else if (weight == 256) {
    if (dst != b) std::memmove(dst, b, bytes);
  } else {
    Blend(dst, a, b, static_cast<int32_t>(bytes), weight);
  }
}

namespace {

// The kind of a block of weights: all 0, all 256 or mixed.
ComposePlan::Kind KindOf(const uint16_t* weights, int32_t length) {
  using Kind = ComposePlan::Kind;
#if LUME_ROWS_SSE2
  // The two 8-lane loads cover 16 weights, so the vector test is used only for a full block; a
  // shorter last block takes the loop below.
  if (length == ComposePlan::BlockPixels) {
    const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights));
    const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 8));
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256);
    // Every weight 0 means copy A and every weight 256 means copy B; a block mixing 0 and 256 is
    // still Blend.
    if (_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(lo, zero), _mm_cmpeq_epi16(hi, zero))) == 0xFFFF) return Kind::CopyA;
    if (_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(lo, full), _mm_cmpeq_epi16(hi, full))) == 0xFFFF) return Kind::CopyB;
    return Kind::Blend;
  }
#endif
  bool allA = true, allB = true;
  for (int32_t k = 0; k < length; ++k) {
    allA &= weights[k] == 0;
    allB &= weights[k] == 256;
  }
  return allA ? Kind::CopyA : allB ? Kind::CopyB : Kind::Blend;
}

}  // namespace

void PlanCompose(ComposePlan& plan, const uint16_t* weights, int32_t pixels) {
  using Kind = ComposePlan::Kind;
  plan.count = 0;
  // Pixels past MaxPixels get no stretch, so ApplyCompose leaves them as they are.
  pixels = std::min(pixels, ComposePlan::MaxPixels);
  for (int32_t first = 0; first < pixels; first += ComposePlan::BlockPixels) {
    const int32_t length = std::min(ComposePlan::BlockPixels, pixels - first);
    const Kind kind = KindOf(weights + first, length);
    if (kind == Kind::Blend) {
      // Each pixel's weight into its three bytes, four at a time: the fourth lands on the next
      // pixel's first byte (or the spare entry), which the next pixel writes again.
      uint16_t* w = plan.byteWeights + first * 3;
      for (int32_t k = 0; k < length; ++k, w += 3) {
        // Multiplying by 0x0001000100010001 puts the weight in each of four 16-bit lanes, so one
        // 8-byte store covers the pixel's three bytes.
        const uint64_t four = weights[first + k] * 0x0001000100010001ull;
        std::memcpy(w, &four, sizeof four);
      }
    }
    // Blocks of the same kind next to each other join into one stretch: CopyA, CopyA, Blend,
    // Blend, CopyB gives three stretches.
    if (plan.count > 0 && plan.stretches[plan.count - 1].kind == kind) {
      plan.stretches[plan.count - 1].pixels += length;
    } else {
      plan.stretches[plan.count++] = {first, length, kind};
    }
  }
}

// byteWeights is indexed by the same byte offset as the rows. Only Blend stretches read it, and
// those are the entries PlanCompose filled, so a plan must come from PlanCompose for this row's
// weights.
void ApplyCompose(const ComposePlan& plan, uint8_t* dst, const uint8_t* a, const uint8_t* b) {
  for (int32_t i = 0; i < plan.count; ++i) {
    const ComposePlan::Stretch& stretch = plan.stretches[i];
    const size_t offset = static_cast<size_t>(stretch.first) * 3;
    switch (stretch.kind) {
      case ComposePlan::Kind::CopyA:
        ComposeUniform(dst + offset, a + offset, b + offset, stretch.pixels, 0);
        break;
      case ComposePlan::Kind::CopyB:
        ComposeUniform(dst + offset, a + offset, b + offset, stretch.pixels, 256);
        break;
      case ComposePlan::Kind::Blend:
        BlendWeighted(dst + offset, a + offset, b + offset, stretch.pixels * 3, plan.byteWeights + offset);
        break;
    }
  }
}

}  // namespace lume::gfx::rows

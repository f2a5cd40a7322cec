// Row kernels of the copies: plain, keyed, tinted, alpha, and the fill.
#include <algorithm>
#include <cstring>

#include "gfx/pixel_rows.h"
#include "gfx/pixel_rows_simd.h"

namespace lume::gfx::rows {

using namespace detail;

namespace scalar {

// Key pixels are skipped so the destination keeps its bytes. All three source bytes are read
// before any is written, so a destination that overlaps the same pixel still gets the source's
// original values.
void CopyKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key) {
  for (int32_t i = 0; i < pixels; ++i, dst += 3, src += 3) {
    if (Equal(src, key)) continue;
    uint8_t blue = src[0], green = src[1], red = src[2];
    dst[0] = blue;
    dst[1] = green;
    dst[2] = red;
  }
}

// A key pixel leaves the destination as it is. A marker pixel, tested only after the key, pulls
// the destination toward tint.colour with alpha as the destination's share: alpha 192, destination
// 200 and colour 0 give 200 * 192 >> 8 = 150. Any other pixel is copied.
void CopyKeyedTinted(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, const Tint& tint) {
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

// Here alpha is the source's share and 256 - alpha the destination's: alpha 64, source 200 and
// destination 100 give (100 * 192 + 200 * 64) >> 8 = 125.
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

}  // namespace scalar

// An empty row, or a row copied onto itself, returns at once; rows for which ReadsOwnOutput is
// false are moved with a single memmove.
void Copy(uint8_t* dst, const uint8_t* src, int32_t pixels) {
  if (pixels <= 0 || dst == src) return;
  size_t bytes = static_cast<size_t>(pixels) * 3;
  if (!ReadsOwnOutput(dst, src, pixels)) {
    std::memmove(dst, src, bytes);
    return;
  }
  // dst = src + distance: each chunk of `distance` bytes reads what the previous chunk wrote.
  size_t distance = static_cast<size_t>(dst - src);
  // A chunk's source and destination ranges never overlap, since they lie distance bytes apart and
  // each chunk is at most distance long. With distance 3, the first pixel is copied to the second,
  // then the second, now equal to it, to the third, so the whole row ends up as src's first pixel.
  for (size_t done = 0; done < bytes; done += distance) std::memcpy(dst + done, src + done, std::min(distance, bytes - done));
}

void CopyKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key) {
  int32_t i = 0;
#if LUME_ROWS_SSE2
  const VectorPath path = ActivePath();
  // Rows for which ReadsOwnOutput holds skip every vector form and go whole to the scalar loop,
  // which works one pixel at a time.
  if (path != VectorPath::Scalar && !ReadsOwnOutput(dst, src, pixels)) {
#if LUME_ROWS_AVX512
    // The AVX-512 form draws the whole row, tail included, so the function returns; the AVX2 form
    // returns how many pixels it drew, and the 48-byte SSE2 loop resumes there.
    if (path == VectorPath::Avx512) {
      avx512::CopyKeyed(dst, src, pixels, key);
      return;
    }
#endif
#if LUME_ROWS_AVX2
    if (path == VectorPath::Avx2) i = avx2::CopyKeyed(dst, src, pixels, key);
#endif
    const Pattern keyPattern = MakePattern(key);
    for (; i + BlockPixels <= pixels; i += BlockPixels) {
      __m128i s[3], d[3], isKey[3];
      Load(src + i * 3, s);
      // keys marks the block's bytes that belong to key pixels. All set means nothing is drawn and
      // the destination is not read; none set stores the source whole; only a mixed block reads
      // the destination and selects byte by byte.
      const uint64_t keys = WholePixels(EqualBytes(s, keyPattern));
      if (keys == AllBytes) continue;
      if (keys == 0) {
        Store(dst + i * 3, s);
        continue;
      }
      Load(dst + i * 3, d);
      ByteMasks(keys, isKey);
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
  const VectorPath path = ActivePath();
  if (path != VectorPath::Scalar && !ReadsOwnOutput(dst, src, pixels)) {
#if LUME_ROWS_AVX512
    if (path == VectorPath::Avx512) {
      avx512::CopyKeyedTinted(dst, src, pixels, key, tint);
      return;
    }
#endif
#if LUME_ROWS_AVX2
    if (path == VectorPath::Avx2) i = avx2::CopyKeyedTinted(dst, src, pixels, key, tint);
#endif
    const Pattern keyPattern = MakePattern(key);
    const Pattern markerPattern = MakePattern(tint.marker);
    // colour * (256 - alpha) is at most 255 * 256, so each precomputed share fits 16 bits.
    const uint16_t pull = static_cast<uint16_t>(256 - tint.alpha);
    const __m128i keep = _mm_set1_epi16(static_cast<int16_t>(tint.alpha));
    const WidePattern pulled = MakeWidePattern(static_cast<uint16_t>(tint.colour.blue * pull),
                                               static_cast<uint16_t>(tint.colour.green * pull),
                                               static_cast<uint16_t>(tint.colour.red * pull));
    const __m128i zero = _mm_setzero_si128();
    for (; i + BlockPixels <= pixels; i += BlockPixels) {
      __m128i s[3], d[3], isKey[3], isMarker[3];
      Load(src + i * 3, s);
      const uint64_t keys = WholePixels(EqualBytes(s, keyPattern));
      if (keys == AllBytes) continue;
      // The key is tested first: a pixel that is both keeps the destination.
      const uint64_t markers = WholePixels(EqualBytes(s, markerPattern)) & ~keys;
      if ((keys | markers) == 0) {
        Store(dst + i * 3, s);
        continue;
      }
      Load(dst + i * 3, d);
      ByteMasks(keys, isKey);
      // With no markers the multiplies are skipped and the block is a plain keyed copy.
      if (markers == 0) {
        for (int k = 0; k < 3; ++k) d[k] = Select(isKey[k], d[k], s[k]);
      } else {
        ByteMasks(markers, isMarker);
        for (int k = 0; k < 3; ++k) {
          // The destination times alpha plus the colour share for that byte position can reach at
          // most 255 * 256, because the two shares add up to 256, so it fits an unsigned 16-bit
          // lane before the shift by 8.
          __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d[k], zero), keep), pulled.v[2 * k]);
          __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d[k], zero), keep), pulled.v[2 * k + 1]);
          __m128i tinted = _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
          // The inner Select takes the tinted value for markers and the source elsewhere, and the
          // outer one then puts the destination back for key pixels.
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
  const VectorPath path = ActivePath();
  if (path != VectorPath::Scalar && !ReadsOwnOutput(dst, src, pixels)) {
#if LUME_ROWS_AVX512
    if (path == VectorPath::Avx512) {
      avx512::BlendKeyed(dst, src, pixels, key, alpha);
      return;
    }
#endif
#if LUME_ROWS_AVX2
    if (path == VectorPath::Avx2) i = avx2::BlendKeyed(dst, src, pixels, key, alpha);
#endif
    const Pattern keyPattern = MakePattern(key);
    const __m128i take = _mm_set1_epi16(static_cast<int16_t>(alpha));
    const __m128i keep = _mm_set1_epi16(static_cast<int16_t>(256 - alpha));
    for (; i + BlockPixels <= pixels; i += BlockPixels) {
      __m128i s[3], d[3], isKey[3];
      Load(src + i * 3, s);
      const uint64_t keys = WholePixels(EqualBytes(s, keyPattern));
      if (keys == AllBytes) continue;
      // Unlike the copies, a block with no key pixels still reads the destination, since every
      // drawn byte is mixed with it; only an all-key block is skipped.
      Load(dst + i * 3, d);
      ByteMasks(keys, isKey);
      for (int k = 0; k < 3; ++k) d[k] = Select(isKey[k], d[k], Mix(s[k], take, take, d[k], keep, keep));
      Store(dst + i * 3, d);
    }
  }
#endif
  scalar::BlendKeyed(dst + i * 3, src + i * 3, pixels - i, key, alpha);
}

// The 48-byte pattern holds 16 pixels in blue, green, red order, and each whole block gets a full
// copy starting on a pixel boundary. The last copy takes only (pixels - i) * 3 bytes of it, which
// is zero for a row that ends on a block.
void Fill(uint8_t* dst, int32_t pixels, Pixel colour) {
  uint8_t pattern[48];
  for (int i = 0; i < 48; i += 3) {
    pattern[i] = colour.blue;
    pattern[i + 1] = colour.green;
    pattern[i + 2] = colour.red;
  }
  int32_t i = 0;
  for (; i + BlockPixels <= pixels; i += BlockPixels) std::memcpy(dst + i * 3, pattern, sizeof pattern);
  std::memcpy(dst + i * 3, pattern, static_cast<size_t>(pixels - i) * 3);
}

}  // namespace lume::gfx::rows

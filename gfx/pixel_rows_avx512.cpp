// The AVX-512 (byte and word instructions, byte permutes) forms of the keyed copies and the
// keyed blend, whole rows at a time.
//
// A block of 64 pixels is 192 bytes, three 64-byte vectors. Which pixels match a colour is found
// by permuting the pixels into 32-bit numbers and comparing those, one bit a pixel; the answers,
// as numbers of all ones or zeros (or of codes, for the tinted copy), are permuted back onto the
// pixels' bytes, whose top bits give the byte masks. The results are written with byte-masked
// stores, so key pixels are never written and the keyed copy does not read the destination at
// all; the row's last pixels are loaded and stored through masks as well, with nothing read or
// written past the row. Loads through sparse masks cost more than whole loads on some processors, so the
// blend reads its destination blocks whole.
#include "gfx/pixel_rows.h"
#include "gfx/pixel_rows_simd.h"

#if LUME_ROWS_AVX512

namespace lume::gfx::rows::avx512 {

namespace {

constexpr int32_t BlockPixels = 64;

// One bit per byte of a block: word k for the bytes of vector k.
struct Bits {
  uint64_t w[3];
};

// The bytes of the block that lie in the row, for a block of `pixels` (at most 64) pixels.
inline Bits InRow(int32_t pixels) {
  Bits bits;
  for (int k = 0; k < 3; ++k) {
    const int32_t bytes = pixels * 3 - 64 * k;
    bits.w[k] = bytes >= 64 ? ~uint64_t{0} : bytes <= 0 ? 0 : (uint64_t{1} << bytes) - 1;
  }
  return bits;
}

// The block's 64 pixels as 32-bit numbers (the fourth byte zero), 16 to a vector: a pixel is
// then compared with a colour in one step.
struct Pixels {
  __m512i v[4];
};

// Byte b of number i of vector q comes from byte 48 * q + 3 * i + b of the block, counted from
// the first of the two vectors it is taken from (0 and 1 for q = 0 and 1, 1 and 2 for q = 2 and
// 3); the fourth byte is zeroed by the mask, whatever its index.
struct alignas(64) WideningIndex {
  uint8_t bytes[4][64];
};

constexpr WideningIndex MakeWideningIndex() {
  WideningIndex index{};
  constexpr int32_t from[4] = {0, 48, 32, 16};
  for (int q = 0; q < 4; ++q) {
    for (int i = 0; i < 16; ++i) {
      for (int b = 0; b < 3; ++b) index.bytes[q][4 * i + b] = static_cast<uint8_t>(from[q] + 3 * i + b);
    }
  }
  return index;
}
constexpr WideningIndex Widening = MakeWideningIndex();

LUME_AVX512 inline Pixels Widen(const __m512i v[3]) {
  constexpr uint64_t threeOfFour = 0x7777777777777777;
  Pixels pixels;
  pixels.v[0] = _mm512_maskz_permutexvar_epi8(threeOfFour, _mm512_load_si512(Widening.bytes[0]), v[0]);
  pixels.v[1] = _mm512_maskz_permutex2var_epi8(threeOfFour, v[0], _mm512_load_si512(Widening.bytes[1]), v[1]);
  pixels.v[2] = _mm512_maskz_permutex2var_epi8(threeOfFour, v[1], _mm512_load_si512(Widening.bytes[2]), v[2]);
  pixels.v[3] = _mm512_maskz_permutexvar_epi8(threeOfFour, _mm512_load_si512(Widening.bytes[3]), v[2]);
  return pixels;
}

// The inverse: byte j of vector k of a block comes from the 32-bit number of its pixel, in the
// two vectors of numbers k and k + 1.
struct alignas(64) NarrowingIndex {
  uint8_t bytes[3][64];
};

constexpr NarrowingIndex MakeNarrowingIndex() {
  NarrowingIndex index{};
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 64; ++j) {
      const int pixel = (64 * k + j) / 3;
      index.bytes[k][j] = static_cast<uint8_t>((pixel / 16 - k) * 64 + 4 * (pixel % 16) + (64 * k + j) % 3);
    }
  }
  return index;
}
constexpr NarrowingIndex Narrowing = MakeNarrowingIndex();

LUME_AVX512 inline void Narrow(const Pixels& pixels, __m512i out[3]) {
  for (int k = 0; k < 3; ++k) {
    out[k] = _mm512_permutex2var_epi8(pixels.v[k], _mm512_load_si512(Narrowing.bytes[k]), pixels.v[k + 1]);
  }
}

// The bytes of the row's pixels that differ from the colour.
LUME_AVX512 inline Bits NotMatching(const Pixels& pixels, __m512i colour, const Bits& inRow) {
  Pixels differ;
  const __m512i ones = _mm512_set1_epi32(-1);
  for (int q = 0; q < 4; ++q) differ.v[q] = _mm512_maskz_mov_epi32(_mm512_cmpneq_epi32_mask(pixels.v[q], colour), ones);
  __m512i bytes[3];
  Narrow(differ, bytes);
  Bits bits;
  for (int k = 0; k < 3; ++k) bits.w[k] = _mm512_movepi8_mask(bytes[k]) & inRow.w[k];
  return bits;
}

LUME_AVX512 inline __m512i Broadcast(Pixel colour) {
  return _mm512_set1_epi32(static_cast<int32_t>(colour.blue | uint32_t{colour.green} << 8 | uint32_t{colour.red} << 16));
}

// The block's bytes where `bits` is set (zero elsewhere); nothing else is read.
LUME_AVX512 inline void Load(const uint8_t* p, const Bits& bits, __m512i v[3]) {
  for (int k = 0; k < 3; ++k) v[k] = _mm512_maskz_loadu_epi8(bits.w[k], p + 64 * k);
}

LUME_AVX512 inline void CopyKeyedBlock(uint8_t* dst, const uint8_t* src, const Bits& inRow, __m512i key) {
  __m512i s[3];
  Load(src, inRow, s);
  const Bits drawn = NotMatching(Widen(s), key, inRow);
  for (int k = 0; k < 3; ++k) _mm512_mask_storeu_epi8(dst + 64 * k, drawn.w[k], s[k]);
}

struct BlendWeights {
  __m512i key;
  __m512i take;
  __m512i keep;
};

LUME_AVX512 inline void BlendKeyedBlock(uint8_t* dst, const uint8_t* src, const Bits& inRow, const BlendWeights& blend) {
  __m512i s[3];
  Load(src, inRow, s);
  const Bits drawn = NotMatching(Widen(s), blend.key, inRow);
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

// The tinted copy's settings: per byte position of a block, the tint colour's share
// (colour * (256 - alpha)) in the 16-bit lanes that the byte unpacking gives, low then high; and
// the codes of drawn and of tinted pixels (see CopyKeyedTintedBlock).
struct TintWeights {
  __m512i key;
  __m512i marker;
  __m512i keep;
  __m512i pulled[3][2];
  __m512i drawnCode = _mm512_set1_epi8(static_cast<char>(0x80));
  __m512i tintedCode = _mm512_set1_epi8(static_cast<char>(0xC0));
};

LUME_AVX512 inline TintWeights MakeTintWeights(Pixel key, const Tint& tint) {
  TintWeights weights{Broadcast(key), Broadcast(tint.marker), _mm512_set1_epi16(static_cast<int16_t>(tint.alpha)), {}};
  const uint32_t pull = 256 - tint.alpha;
  const uint16_t terms[3] = {static_cast<uint16_t>(tint.colour.blue * pull), static_cast<uint16_t>(tint.colour.green * pull),
                             static_cast<uint16_t>(tint.colour.red * pull)};
  for (int k = 0; k < 3; ++k) {
    for (int half = 0; half < 2; ++half) {
      // Word 8 * lane + j of a half comes from byte 16 * lane + 8 * half + j of vector k.
      alignas(64) uint16_t words[32];
      for (int lane = 0; lane < 4; ++lane) {
        for (int j = 0; j < 8; ++j) words[8 * lane + j] = terms[(64 * k + 16 * lane + 8 * half + j) % 3];
      }
      weights.pulled[k][half] = _mm512_load_si512(words);
    }
  }
  return weights;
}

// Copies what is neither key nor marker through masks, without reading the destination; the
// destination is read only for a block that has marker pixels to tint, and before any store to
// it (a load after a masked store to the same bytes waits for the store). The key is tested
// first: a pixel that is both keeps the destination.
LUME_AVX512 inline void CopyKeyedTintedBlock(uint8_t* dst, const uint8_t* src, const Bits& inRow, const TintWeights& tint) {
  __m512i s[3];
  Load(src, inRow, s);
  const Pixels pixels = Widen(s);
  // Per pixel, 0x80 in each byte where it is drawn, and 0x40 as well where it is tinted.
  Pixels codes;
  __mmask16 anyMarker = 0;
  for (int q = 0; q < 4; ++q) {
    const __mmask16 keys = _mm512_cmpeq_epi32_mask(pixels.v[q], tint.key);
    const __mmask16 markers = _mm512_cmpeq_epi32_mask(pixels.v[q], tint.marker) & static_cast<__mmask16>(~keys);
    anyMarker |= markers;
    codes.v[q] = _mm512_mask_mov_epi32(_mm512_maskz_mov_epi32(static_cast<__mmask16>(~keys), tint.drawnCode), markers, tint.tintedCode);
  }
  __m512i codeBytes[3];
  Narrow(codes, codeBytes);
  Bits drawn, tinted;
  for (int k = 0; k < 3; ++k) drawn.w[k] = _mm512_movepi8_mask(codeBytes[k]) & inRow.w[k];
  if (anyMarker == 0) {
    for (int k = 0; k < 3; ++k) _mm512_mask_storeu_epi8(dst + 64 * k, drawn.w[k], s[k]);
    return;
  }
  for (int k = 0; k < 3; ++k) tinted.w[k] = _mm512_movepi8_mask(_mm512_add_epi8(codeBytes[k], codeBytes[k]));
  const __m512i zero = _mm512_setzero_si512();
  __m512i d[3];
  Load(dst, inRow, d);
  for (int k = 0; k < 3; ++k) {
    const __m512i low = _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpacklo_epi8(d[k], zero), tint.keep), tint.pulled[k][0]);
    const __m512i high = _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpackhi_epi8(d[k], zero), tint.keep), tint.pulled[k][1]);
    const __m512i pulled = _mm512_packus_epi16(_mm512_srli_epi16(low, 8), _mm512_srli_epi16(high, 8));
    _mm512_mask_storeu_epi8(dst + 64 * k, drawn.w[k], _mm512_mask_blend_epi8(tinted.w[k], s[k], pulled));
  }
}

}  // namespace

// Each kernel draws the row's whole blocks and then the block cut to the row's last pixels.

LUME_AVX512 void CopyKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key) {
  const __m512i keyPattern = Broadcast(key);
  const Bits whole = InRow(BlockPixels);
  int32_t i = 0;
  for (; i + BlockPixels <= pixels; i += BlockPixels) CopyKeyedBlock(dst + i * 3, src + i * 3, whole, keyPattern);
  if (i < pixels) CopyKeyedBlock(dst + i * 3, src + i * 3, InRow(pixels - i), keyPattern);
}

LUME_AVX512 void CopyKeyedTinted(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, const Tint& tint) {
  const TintWeights weights = MakeTintWeights(key, tint);
  const Bits whole = InRow(BlockPixels);
  int32_t i = 0;
  for (; i + BlockPixels <= pixels; i += BlockPixels) CopyKeyedTintedBlock(dst + i * 3, src + i * 3, whole, weights);
  if (i < pixels) CopyKeyedTintedBlock(dst + i * 3, src + i * 3, InRow(pixels - i), weights);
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

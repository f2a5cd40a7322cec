// Vector helpers of the row kernels (local to gfx/): SSE2 on x86-64, where a block of 16
// pixels is 48 bytes, three vectors, so a colour's byte pattern repeats exactly per block.
// Which pixels of a block match a colour is worked out on the 48 comparison bits in a
// general-purpose register and turned back into byte masks through a table, which costs less
// than shifting the three vectors against each other.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "gfx/pixel_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define LUME_ROWS_SSE2 1
#if defined(__GNUC__) && defined(__x86_64__)
// The AVX2 and AVX-512 forms are compiled for that instruction set function by function (the rest of the
// build stays at the baseline) and run only when the processor reports it.
#define LUME_ROWS_AVX2 1
#define LUME_ROWS_AVX512 1
#endif
#endif

namespace lume::gfx::rows::detail {

inline bool Equal(const uint8_t* p, Pixel c) { return p[0] == c.blue && p[1] == c.green && p[2] == c.red; }

// The mosaic's colour terms repeated byte after byte (blue, green, red, blue, ...), for vectors
// of them loaded from any of the first three places.
template <size_t Count>
struct alignas(64) ColourTermRun {
  uint16_t terms[Count];
};

template <size_t Count>
ColourTermRun<Count> RepeatColourTerms(const BlockMix& mix) {
  ColourTermRun<Count> run{};
  for (size_t i = 0; i < Count; ++i) run.terms[i] = mix.colourTerms[i % 3];
  return run;
}

// Runs `run.operator()<Block>()` for the mosaic block size given at run time, when it lies in
// First..Last, so that a kernel's loops over a block unroll; false for another size.
template <int32_t First, int32_t Last, typename Run>
bool WithBlockSize(int32_t block, Run&& run) {
  if constexpr (First > Last) {
    return false;
  } else {
    if (block != First) return WithBlockSize<First + 1, Last>(block, run);
    run.template operator()<First>();
    return true;
  }
}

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

// The 48 bytes of a block as the bits of a number, bit i for byte i.
constexpr uint64_t AllBytes = (uint64_t{1} << 48) - 1;

constexpr uint64_t FirstBytesOfPixels() {
  uint64_t bits = 0;
  for (int i = 0; i < 48; i += 3) bits |= uint64_t{1} << i;
  return bits;
}

// Bit i set where byte i of the block equals the pattern's byte.
inline uint64_t EqualBytes(const __m128i v[3], const Pattern& colour) {
  uint64_t bits = 0;
  for (int k = 0; k < 3; ++k) {
    bits |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v[k], colour.v[k])))) << (16 * k);
  }
  return bits;
}

// From the equal bytes, the bits of the pixels whose three bytes all match, set on all three.
inline uint64_t WholePixels(uint64_t equal) {
  const uint64_t firsts = equal & (equal >> 1) & (equal >> 2) & FirstBytesOfPixels();
  return firsts | (firsts << 1) | (firsts << 2);
}

// Eight bytes of 0xFF or 0 from the eight bits of an index.
constexpr std::array<uint64_t, 256> MakeByteMaskTable() {
  std::array<uint64_t, 256> table{};
  for (uint64_t bits = 0; bits < 256; ++bits) {
    for (int i = 0; i < 8; ++i) {
      if (bits & (uint64_t{1} << i)) table[bits] |= uint64_t{0xFF} << (8 * i);
    }
  }
  return table;
}
inline constexpr std::array<uint64_t, 256> ByteMaskTable = MakeByteMaskTable();

// The block's bits as per-byte masks, 0xFF where the bit is set.
inline void ByteMasks(uint64_t bits, __m128i out[3]) {
  for (int k = 0; k < 3; ++k) {
    const __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&ByteMaskTable[(bits >> (16 * k)) & 0xFF]));
    const __m128i hi = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&ByteMaskTable[(bits >> (16 * k + 8)) & 0xFF]));
    out[k] = _mm_unpacklo_epi64(lo, hi);
  }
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

#if LUME_ROWS_AVX2
#include <immintrin.h>

// Marks a function compiled for the AVX2 path.
#define LUME_AVX2 __attribute__((target("avx2")))

// The AVX2 forms, in blocks of 32 pixels: each returns how many leading pixels (or bytes, for
// Blend and SumColumns) it drew, leaving the rest of the row to the narrower forms. The mosaic's
// MixBlocks draws whole rows, of blocks of 2..MixBlocksMaxBlock pixels.
namespace lume::gfx::rows::avx2 {
int32_t CopyKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key);
int32_t CopyKeyedTinted(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, const Tint& tint);
int32_t BlendKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, uint32_t alpha);
int32_t Blend(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, uint32_t weight);
int32_t SumColumns(uint16_t* sums, const uint8_t* top, intptr_t step, int32_t rowCount, int32_t bytes);
inline constexpr int32_t MixBlocksMaxBlock = 6;
void MixBlocks(uint8_t* out, intptr_t step, int32_t rowCount, const uint16_t* sums, int32_t blocks, const BlockMix& mix);
}  // namespace lume::gfx::rows::avx2
#endif

#if LUME_ROWS_AVX512
#include <immintrin.h>

// Marks a function compiled for the AVX-512 path, whose processors have the byte and word
// instructions and the byte permutes as well.
#define LUME_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi")))

// The AVX-512 forms of the keyed copies and the keyed blend draw whole rows, and so do those of
// the mosaic's rows.
namespace lume::gfx::rows::avx512 {
void SumColumns(uint16_t* sums, const uint8_t* top, intptr_t step, int32_t rowCount, int32_t bytes);
void MixBlocks(uint8_t* out, intptr_t step, int32_t rowCount, const uint16_t* sums, int32_t blocks, const BlockMix& mix);
void CopyKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key);
void CopyKeyedTinted(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, const Tint& tint);
void BlendKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, uint32_t alpha);
}  // namespace lume::gfx::rows::avx512
#endif

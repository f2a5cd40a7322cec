// Row kernels of the blends: uniform and per-byte weights, the computed ramp of the vertical
// mask wipe, and the planned rows of the transitions.
#include <algorithm>
#include <cstring>

#include "gfx/pixel_rows.h"
#include "gfx/pixel_rows_simd.h"

namespace lume::gfx::rows {

using namespace detail;

namespace scalar {

// Each byte is b times weight plus a times (256 - weight), shifted down by 8, so weight 0 gives a
// exactly and 256 gives b; for example a = 100, b = 200 and weight = 64 give (12800 + 19200) >> 8
// = 125.
void Blend(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, uint32_t weight) {
  const uint32_t rest = 256 - weight;
  for (int32_t i = 0; i < bytes; ++i) dst[i] = static_cast<uint8_t>((b[i] * weight + a[i] * rest) >> 8);
}

// The weight belongs to byte i, not to a pixel, so a pixel's three bytes need three entries
// (PlanCompose writes them that way); b's share is weights[i] and a's is 256 minus it.
void BlendWeighted(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, const uint16_t* weights) {
  for (int32_t i = 0; i < bytes; ++i) {
    uint32_t weight = weights[i];
    dst[i] = static_cast<uint8_t>((b[i] * weight + a[i] * (256 - weight)) >> 8);
  }
}

// base[i] - shift is worked out in int and clamped to 0..256 before use, so a base at or below the
// shift gives a alone and one at least 256 above it gives b alone; base 300 with shift 100 gives
// weight 200.
void BlendRamp(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, const int16_t* base, int32_t shift) {
  for (int32_t i = 0; i < bytes; ++i) {
    const uint32_t weight = static_cast<uint32_t>(std::clamp(base[i] - shift, 0, 256));
    dst[i] = static_cast<uint8_t>((b[i] * weight + a[i] * (256 - weight)) >> 8);
  }
}

}  // namespace scalar

// When active, the AVX2 form returns how many bytes it mixed, the 16-byte SSE2 loop goes on from
// there, and the scalar loop finishes what is left, each stage starting where the one before
// stopped.
void Blend(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, uint32_t weight) {
  int32_t i = 0;
#if LUME_ROWS_SSE2
  const VectorPath path = ActivePath();
#if LUME_ROWS_AVX2
  if (path >= VectorPath::Avx2) i = avx2::Blend(dst, a, b, bytes, weight);
#endif
  if (path != VectorPath::Scalar) {
    const __m128i take = _mm_set1_epi16(static_cast<int16_t>(weight));
    const __m128i rest = _mm_set1_epi16(static_cast<int16_t>(256 - weight));
    for (; i + 16 <= bytes; i += 16) {
      __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
      __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
      // The uniform weight is passed for both eight-byte halves of the 16 bytes, b's share with vb
      // and a's with va.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Mix(vb, take, take, va, rest, rest));
    }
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
    // Sixteen bytes take sixteen 16-bit weights, loaded as two vectors of eight for the low and
    // high halves; a's weights are 256 minus each.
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
    // The subtraction saturates in 16 bits, and the signed max and min keep the weight in 0..256
    // as the scalar clamp does.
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

// Weights 0 and 256 are plain copies of a or b, done with memmove because the buffers may overlap,
// and skipped when dst already is that source; any other weight goes through Blend over pixels * 3
// bytes.
void ComposeUniform(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t pixels, uint32_t weight) {
  size_t bytes = static_cast<size_t>(pixels) * 3;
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
  // For a full block the two loads cover 16 weights, and a movemask of 0xFFFF means every one of
  // them compared equal.
  if (length == ComposePlan::BlockPixels) {
    const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights));
    const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 8));
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256);
    if (_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(lo, zero), _mm_cmpeq_epi16(hi, zero))) == 0xFFFF) return Kind::CopyA;
    if (_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(lo, full), _mm_cmpeq_epi16(hi, full))) == 0xFFFF) return Kind::CopyB;
    return Kind::Blend;
  }
#endif
  // A block cut short by the row's end is checked one weight at a time.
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
  // count is reset so the plan describes only this row, and pixels past MaxPixels are left out of
  // it.
  plan.count = 0;
  pixels = std::min(pixels, ComposePlan::MaxPixels);
  for (int32_t first = 0; first < pixels; first += ComposePlan::BlockPixels) {
    const int32_t length = std::min(ComposePlan::BlockPixels, pixels - first);
    const Kind kind = KindOf(weights + first, length);
    if (kind == Kind::Blend) {
      // Each pixel's weight into its three bytes, four at a time: the fourth lands on the next
      // pixel's first byte (or the spare entry), which the next pixel writes again.
      uint16_t* w = plan.byteWeights + first * 3;
      for (int32_t k = 0; k < length; ++k, w += 3) {
        // Multiplying by 0x0001000100010001 puts the weight into each of the four 16-bit fields,
        // so the 8-byte memcpy writes four equal entries whatever the byte order.
        const uint64_t four = weights[first + k] * 0x0001000100010001ull;
        std::memcpy(w, &four, sizeof four);
      }
    }
    // A block of the same kind as the last stretch extends that stretch. With 16-pixel blocks, two
    // all-zero blocks followed by a mixed one give {0, 32, CopyA} and {32, 16, Blend}. Merged
    // Blend blocks keep contiguous byte weights because each one is written at first * 3.
    if (plan.count > 0 && plan.stretches[plan.count - 1].kind == kind) {
      plan.stretches[plan.count - 1].pixels += length;
    } else {
      plan.stretches[plan.count++] = {first, length, kind};
    }
  }
}

// Stretches are applied in order, each at byte offset first * 3 in dst, a, b and byteWeights; only
// Blend stretches read byteWeights, which PlanCompose filled for exactly those blocks.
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

// Row kernels of the blit and transition primitives (local to gfx/).
//
// Every primitive reduces to these loops over one row of three-byte pixels (blue, green, red in
// memory). Each kernel has a plain scalar form, which states the arithmetic, and vector forms
// (SSE2 on x86-64, AVX2 for the keyed copies and the blend, and AVX-512 for the keyed copies,
// the keyed blend and the mosaic's rows, where the processor has them) that give the same
// bytes; the widest form the processor runs is used, the narrower ones for what is left of a
// row, and the scalar one for row tails and elsewhere. Tests run every path on the same rows and
// compare them with the scalar form.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/picture_size.h"

namespace lume::gfx::rows {

// The instruction sets the kernels use, narrowest first. The widest the processor runs is
// chosen at the first kernel call; tests and benchmarks may choose a narrower one.
enum class VectorPath : uint8_t { Scalar, Sse2, Avx2, Avx512 };

// The paths this build has and this processor runs, narrowest first (Scalar always).
std::vector<VectorPath> AvailablePaths();
VectorPath ActivePath();
// Chooses one of AvailablePaths(); any other is ignored. Not for use while kernels run elsewhere.
void UsePath(VectorPath path);

// A colour in memory order.
struct Pixel {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
};

// The settings of the tinted copy: the marker colour, the colour pulled towards and the share
// (of 256) of the destination that remains.
struct Tint {
  Pixel marker;
  Pixel colour;
  uint32_t alpha = 0;  // 0..255
};

// Copies `pixels` pixels left to right. When `dst` lies after `src` inside the same row the
// copy runs forwards pixel by pixel, so already copied pixels are copied again (a smear), as a
// plain left-to-right loop does; every other overlap behaves like a move.
void Copy(uint8_t* dst, const uint8_t* src, int32_t pixels);

// True when a left-to-right loop from src to dst would read pixels it has already written.
inline bool ReadsOwnOutput(const uint8_t* dst, const uint8_t* src, int32_t pixels) {
  return dst > src && dst < src + static_cast<intptr_t>(pixels) * 3;
}

// Copies the pixels that differ from `key`; the others leave the destination as it is.
void CopyKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key);

// As CopyKeyed, but a source pixel equal to the marker colour is not drawn: the destination
// pixel becomes (destination * alpha + tint * (256 - alpha)) / 256 per byte. The key is tested
// first.
void CopyKeyedTinted(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, const Tint& tint);

// Non-key source pixels are blended: destination = (destination * (256 - alpha) + source *
// alpha) / 256 per byte, for alpha 0..256.
void BlendKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, uint32_t alpha);

// Every pixel becomes `colour`.
void Fill(uint8_t* dst, int32_t pixels, Pixel colour);

// Per byte: dst = (b * weight + a * (256 - weight)) / 256, for weight 0..256. `dst` may be
// `a` or `b`.
void Blend(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, uint32_t weight);

// As Blend with a weight of its own for every byte (each 0..256).
void BlendWeighted(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, const uint16_t* weights);

// As BlendWeighted with the weight of byte i computed as base[i] - shift, limited to 0..256.
void BlendRamp(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, const int16_t* base, int32_t shift);

// How rows of a transition are drawn from per-pixel weights of B (0..256): planned once for a
// set of weights, in blocks of 16 pixels that copy A (all weights 0), copy B (all 256) or are
// blended, and then applied to every row that has those weights.
struct ComposePlan {
  static constexpr int32_t MaxPixels = platform::PictureWidth;
  static constexpr int32_t BlockPixels = 16;
  enum class Kind : uint8_t { CopyA, CopyB, Blend };
  struct Stretch {
    int32_t first = 0;
    int32_t pixels = 0;
    Kind kind = Kind::Blend;
  };
  Stretch stretches[MaxPixels / BlockPixels];
  int32_t count = 0;
  uint16_t byteWeights[MaxPixels * 3 + 1];  // per byte, filled for the blended stretches (+1 spare)
};

// Plans `pixels` (at most MaxPixels) pixels with the given weights.
void PlanCompose(ComposePlan& plan, const uint16_t* weights, int32_t pixels);
// Draws one row by the plan. `dst` may be `a` or `b`.
void ApplyCompose(const ComposePlan& plan, uint8_t* dst, const uint8_t* a, const uint8_t* b);

// One row of a transition with one weight for every pixel.
void ComposeUniform(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t pixels, uint32_t weight);

// Sums `rowCount` rows of `bytes` bytes column by column: sums[i] is the sum of byte i of each
// row, from `top` with each next row `step` bytes further (negative for rows further up in
// memory). At most 257 rows, so that every sum fits in 16 bits. Writes up to BlockMix::Spare
// sums past `bytes`.
void SumColumns(uint16_t* sums, const uint8_t* top, intptr_t step, int32_t rowCount, int32_t bytes);

// The mosaic's mix of block averages, for blocks of 2..MaxBlock pixels a side: the average of
// a block as (sum * factor) >> (16 + shift), exact for every sum of `count` bytes, then
// (average * weight + colour * (256 - weight)) >> 8 per byte, for a weight in 0..256.
struct BlockMix {
  static constexpr int32_t MaxBlock = 8;
  // The most pixels of a mixed row.
  static constexpr int32_t MaxPixels = 1024;
  // How many sums past a row's end the kernels may read or write.
  static constexpr int32_t Spare = 64;
  int32_t block = 0;
  uint16_t factor = 0;
  uint16_t shift = 0;
  uint16_t weight = 0;
  uint16_t colourTerms[3] = {};  // colour * (256 - weight), per byte of a pixel
};

// Plans the mix of blocks `block` pixels wide that hold `count` pixels; false where the
// sizes or the weight are out of its range.
bool PlanBlockMix(BlockMix& mix, int32_t block, uint32_t count, int32_t weight, Pixel colour);

// From a row of column sums (a band's pixel bytes added up row by row), the mixed row of
// `blocks` whole blocks (at most MaxPixels pixels), written to `rowCount` rows from `out`, each
// next row `step` bytes further: every byte of a block becomes the mix of its block's sums for
// that byte of a pixel. Reads up to BlockMix::Spare sums past the blocks.
void MixBlocks(uint8_t* out, intptr_t step, int32_t rowCount, const uint16_t* sums, int32_t blocks, const BlockMix& mix);

// The scalar forms, for the tests that hold the vector forms to them.
namespace scalar {
void CopyKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key);
void CopyKeyedTinted(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, const Tint& tint);
void BlendKeyed(uint8_t* dst, const uint8_t* src, int32_t pixels, Pixel key, uint32_t alpha);
void Blend(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, uint32_t weight);
void BlendWeighted(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, const uint16_t* weights);
void BlendRamp(uint8_t* dst, const uint8_t* a, const uint8_t* b, int32_t bytes, const int16_t* base, int32_t shift);
void SumColumns(uint16_t* sums, const uint8_t* top, intptr_t step, int32_t rowCount, int32_t bytes);
void MixBlocks(uint8_t* out, intptr_t step, int32_t rowCount, const uint16_t* sums, int32_t blocks, const BlockMix& mix);
}  // namespace scalar

}  // namespace lume::gfx::rows

// Which vector path the row kernels take: the widest the processor runs, unless a test or
// benchmark has chosen another.
#include <algorithm>
#include <atomic>

#include "gfx/pixel_rows.h"
#include "gfx/pixel_rows_simd.h"

namespace lume::gfx::rows {

namespace {

std::atomic<VectorPath>& Chosen() {
  static std::atomic<VectorPath> path{AvailablePaths().back()};
  return path;
}

}  // namespace

std::vector<VectorPath> AvailablePaths() {
  std::vector<VectorPath> paths{VectorPath::Scalar};
#if LUME_ROWS_SSE2
  paths.push_back(VectorPath::Sse2);
#endif
#if LUME_ROWS_AVX2
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) {
    paths.push_back(VectorPath::Avx2);
#if LUME_ROWS_AVX512
    // The AVX-512 forms permute bytes across whole vectors (VBMI); processors without it take
    // the AVX2 path.
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi")) {
      paths.push_back(VectorPath::Avx512);
    }
#endif
  }
#endif
  return paths;
}

VectorPath ActivePath() { return Chosen().load(std::memory_order_relaxed); }

void UsePath(VectorPath path) {
  const std::vector<VectorPath> paths = AvailablePaths();
  if (std::find(paths.begin(), paths.end(), path) != paths.end()) Chosen().store(path, std::memory_order_relaxed);
}

}  // namespace lume::gfx::rows

// 32-bit arithmetic with two's-complement wrap-around for every input and no undefined
// behaviour: the script's switch arithmetic, and the sprites' positions and motions, which move
// the same way.
#pragma once

#include <cstdint>
#include <optional>

namespace lume::script {

inline int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline int32_t WrappingSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

inline int32_t WrappingMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Signed division truncating toward zero. INT32_MIN / -1 wraps to INT32_MIN; dividing by 0
// has no result.
inline std::optional<int32_t> WrappingDiv(int32_t a, int32_t b) {
  if (b == 0) return std::nullopt;
  if (b == -1) return WrappingSub(0, a);
  return a / b;
}

}  // namespace lume::script

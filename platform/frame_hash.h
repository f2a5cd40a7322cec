// A fingerprint of a picture, to tell whether it changed since it was shown last. It reads the
// picture once (comparing with a kept copy would read two) in sixteen independent 32-bit lanes
// that the compiler turns into vector code. Each lane is a polynomial hash with an odd factor,
// so any single change, and any exchange of words, changes it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lume::platform {

uint64_t FrameHash(const uint8_t* bytes, size_t size);

}  // namespace lume::platform

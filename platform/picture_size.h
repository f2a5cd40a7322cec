// The logical picture: every screen is composed at 800 x 600 and presented whole; the window
// scales it, and input maps back to it.
#pragma once

#include <cstdint>

namespace lume::platform {

inline constexpr int32_t PictureWidth = 800;
inline constexpr int32_t PictureHeight = 600;

}  // namespace lume::platform

// How much larger than the 800 x 600 picture the window is: `lume --scale` and lume.conf's
// `scale`. The window shows each game pixel as an N x N square.
#pragma once

#include <optional>
#include <string>

#include "platform/picture_size.h"

namespace lume::platform {

inline constexpr int MaxWindowScale = 4;

struct WindowScale {
  int factor = 1;    // 1..MaxWindowScale
  bool fit = false;  // the largest whole factor that fits the desktop's work area
  bool operator==(const WindowScale&) const = default;
};

// "1" to "4" or "fit"; nothing for anything else.
std::optional<WindowScale> ParseWindowScale(const std::string& text);
std::string FormatWindowScale(const WindowScale& scale);

// The largest whole factor at which the picture and the menu bar row fit in `width` x `height`
// (at least 1).
int FitWindowScale(int width, int height, int menuBarRow);

}  // namespace lume::platform

/*
 * Converts the scale option's text to a WindowScale and back, and works out the fit factor for a
 * given work area.
 */
#include "platform/window_scale.h"

#include <algorithm>

namespace lume::platform {

std::optional<WindowScale> ParseWindowScale(const std::string& text) {
  if (text == "fit") return WindowScale{1, true};
  // Only one digit from 1 to MaxWindowScale is accepted, so "0", "5" or "12" give nothing.
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '0' + MaxWindowScale) return WindowScale{text[0] - '0', false};
  return std::nullopt;
}

std::string FormatWindowScale(const WindowScale& scale) {
  return scale.fit ? "fit" : std::to_string(scale.factor);
}

int FitWindowScale(int width, int height, int menuBarRow) {
  // The factor is never below 1, even when the area is smaller than the picture.
  return std::max(1, std::min(width / PictureWidth, (height - menuBarRow) / PictureHeight));
}

}  // namespace lume::platform

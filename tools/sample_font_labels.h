// Labels in the game's own font on the sample's pictures, for the Japanese the 5 x 7 font
// cannot draw. They are drawn by the game's text drawing, so they look as the running game's
// text does.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/picture_decode.h"
#include "tools/sample_painter.h"

namespace lume::tools {

// The game's two fonts: the medium one (cells 24 high) and the small one (16 high).
enum class LabelFont { Medium, Small };

struct FontLabel {
  // The box the label is centred in.
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::string utf8;
  Colour ink;
  Colour shadow;
  LabelFont font = LabelFont::Medium;
};

// Draws each label in its font over a one-pixel shadow, centred in its box. False with
// `error` set when no font can be created (the error names the font package to install) or a
// label has no Shift-JIS form; the picture is then unchanged.
bool DrawFontLabels(platform::Picture24& picture, std::span<const FontLabel> labels, std::string& error);

}  // namespace lume::tools

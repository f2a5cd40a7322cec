// The two fonts of the text drawing (local to gfx/).
#pragma once

#include "platform/fonts.h"

namespace lume::gfx::text {

struct TextFontSet {
  platform::FontHandle medium = 0;
  platform::FontHandle small = 0;
};
TextFontSet& TextFonts();

}  // namespace lume::gfx::text

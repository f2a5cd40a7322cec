// What the backgrounds of the sample game's front-end screens share: the dusk sky over dark
// hills, the caption ribbon at the top left and the darkened panels that lists sit on.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sample_font_labels.h"
#include "tools/sample_painter.h"

namespace lume::tools {

// The labels' shadow on the front-end screens.
inline constexpr Colour LabelShadow{36, 20, 62};

// An 800 x 600 dusk sky with a few stars and a low moon, and two ranges of hills along the foot.
Painter DuskBackdrop();
// The screen's caption on a ribbon with a swallowtail at its right end, and a line running on
// from it across the top; the caption is added to `labels`.
void CaptionRibbon(Painter& p, const char* caption, std::vector<FontLabel>& labels);
// A panel of the sky darkened, with a lilac border and rounded corners.
void ShadedPanel(Painter& p, int32_t left, int32_t top, int32_t width, int32_t height);
// How deep (i, j) lies inside a w x h rectangle whose corners are rounded by `radius`: 0 on
// its outermost pixels, -1 outside it.
int32_t RoundedDepth(int32_t i, int32_t j, int32_t w, int32_t h, int32_t radius);

}  // namespace lume::tools

// The dusk look of the sample game's extra screens: the sky from deep blue to rose with stars
// and a low moon over two ranges of dark hills, and the darkened panels their lists and grids
// stand on.
#pragma once

#include <cstdint>

#include "tools/sample_painter.h"

namespace lume::tools {

// How deep (i, j) lies inside a w x h rectangle whose corners are rounded by `radius`: 0 on its
// outermost pixels, -1 outside it.
int32_t RoundedDepth(int32_t i, int32_t j, int32_t w, int32_t h, int32_t radius);

// The whole 800 x 600 picture: sky, stars (placed by `starSeed`), moon and hills.
void DuskScenery(Painter& p, uint32_t starSeed);

// A panel over the scenery: the sky darkened inside a two-pixel lilac border, corners rounded.
void DuskPanel(Painter& p, int32_t x, int32_t y, int32_t w, int32_t h);

}  // namespace lume::tools

// What the sample's front-end screens share in their pictures: the dusk sky over dark hills, the
// caption ribbon, the darkened panels, and the small geometry and noise helpers they are drawn
// with.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sample_font_labels.h"
#include "tools/sample_painter.h"

namespace lume::tools {

inline constexpr Colour DuskShadow{36, 20, 62};
inline constexpr Colour DuskLabelInk{250, 236, 246};

struct Rect {
  int32_t x, y, w, h;
  constexpr bool Contains(int32_t px, int32_t py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// How a button of the screens looks in one state: its border, the top and bottom of its face's
// gradient, its label's ink, and how far the face sinks down and right.
struct DuskButtonLook {
  Colour border;
  Colour top;
  Colour bottom;
  Colour ink;
  int32_t shift;
};

// Normal; hover, brighter with a warm border and golden ink; pressed, darker with the face sunk
// by a pixel; disabled, grey. Every state has the same outline, so drawing one over another
// leaves nothing of the first.
inline constexpr DuskButtonLook DuskButtonLooks[4] = {
    {Frame, {96, 88, 150}, {52, 44, 96}, DuskLabelInk, 0},
    {{255, 232, 190}, {156, 144, 216}, {100, 88, 164}, {255, 236, 160}, 0},
    {{168, 154, 190}, {58, 50, 100}, {32, 26, 62}, {204, 194, 220}, 1},
    {{150, 146, 160}, {104, 100, 118}, {72, 70, 84}, {166, 164, 176}, 0},
};

// A small deterministic noise source for stars.
uint32_t Hash(uint32_t x);

// How deep (i, j) lies inside a w x h rectangle whose corners are rounded by `radius`: 0 on
// its outermost pixels, -1 outside it.
int32_t Depth(int32_t i, int32_t j, int32_t w, int32_t h, int32_t radius);

// The dusk sky with 90 stars and a low moon, and two ranges of hills along the foot. The stars'
// places and brightness come from the two seeds, so each screen has a sky of its own; no star
// falls inside `starless` (a panel that must stay plain).
void DuskScenery(Painter& p, uint32_t placeSeed, uint32_t brightnessSeed, Rect starless = {0, 0, 0, 0});

// The screen's caption: a ribbon with a swallowtail at its right end at the left, `top` rows
// down (at the top but where tabs cover the top), and a line running on from it.
void DuskCaption(Painter& p, const char* caption, std::vector<FontLabel>& labels, int32_t top = 8);

// A panel over the scenery: the sky darkened by `darkness` inside a two-pixel lilac border with
// rounded corners.
void DuskPanel(Painter& p, Rect area, double darkness);

}  // namespace lume::tools

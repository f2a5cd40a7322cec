// The scenery the sample game's screens share: the dusk sky with stars and a low moon over two
// ranges of hills, the caption ribbon at the top left, and the darkened panels that lists and
// controls stand on.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/sample_font_labels.h"
#include "tools/sample_painter.h"

namespace lume::tools {

// The dark violet of the labels' shadows, and the pale ink of labels on the violet.
inline constexpr Colour LabelShadow{36, 20, 62};
inline constexpr Colour LabelInk{250, 236, 246};

// How a button face looks in one state.
struct ButtonLook {
  Colour border;
  Colour top;
  Colour bottom;
  Colour ink;
  Colour shadow;
  int32_t shift;  // how far the face's label sinks down and right
};

// Normal, violet with pale ink; hover, brighter with a warm border and golden ink; pressed,
// which a chosen button (a radio group's choice, the screen shown) rests in, lit: filled gold to
// rose with dark ink, a bright rim along its top and the label sunk by a pixel. All three have
// the same outline, so drawing one over another leaves nothing of the first.
inline constexpr ButtonLook ButtonLooks[3] = {
    {Frame, {96, 88, 150}, {52, 44, 96}, LabelInk, LabelShadow, 0},
    {{255, 232, 190}, {156, 144, 216}, {100, 88, 164}, {255, 236, 160}, LabelShadow, 0},
    {{255, 248, 228}, {255, 222, 150}, {234, 136, 148}, {58, 24, 70}, {255, 236, 214}, 1},
};

// A well-mixed hash of x, for placing the stars.
uint32_t Hash(uint32_t x);

// How deep (i, j) lies inside a w x h rectangle whose corners are rounded by `radius`: 0 on
// its outermost pixels, -1 outside it.
int32_t Depth(int32_t i, int32_t j, int32_t w, int32_t h, int32_t radius);

// The sky, the stars, the moon and the hills over the whole 800 x 600 picture. Star i stands at
// x = Hash(2i + seed) mod 800, y = Hash(2i + seed + 1) mod 220, its brightness from
// Hash(i + brightnessSeed); none is drawn where `keepClear` holds.
void DuskScenery(Painter& p, uint32_t seed, uint32_t brightnessSeed,
                 const std::function<bool(int32_t x, int32_t y)>& keepClear = nullptr);

// The screen's caption on a ribbon with a swallowtail at (20, 8), and a line running on from it.
void CaptionRibbon(Painter& p, const char* caption, std::vector<FontLabel>& labels);

// A button's face in state 0..2 (ButtonLooks) with its label centred on it.
void ButtonFace(Painter& p, std::vector<FontLabel>& labels, int32_t x, int32_t y, int32_t w, int32_t h, int state,
                const char* label, LabelFont font);

// A panel with rounded corners: the picture darkened by `darkness` inside a lilac border.
void DarkPanel(Painter& p, int32_t x, int32_t y, int32_t w, int32_t h, double darkness);

}  // namespace lume::tools

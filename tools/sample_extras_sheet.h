// The button sheet the CG gallery, the event replay list and the gift box share,
// "sys\gift_button.TIM": 800 x 890 on the green key. The ten tabs, the characters' names
// (160 x 40; tab t's normal, hover and chosen pictures at x 160 (t mod 5), y 0, 40, 80 for the
// first five and 120, 160, 200 for the others); the back button (248 x 64 at x 0, y 632, 696,
// 760); the switch to the gallery (264 x 63 at x 248, y 632, 695, 758) and to the replay list
// (at x 512), whose third picture is also how the switch of the screen shown looks; the replay
// list's rows (288 x 22 at x 0, y 824, 846, 868) and a row without an event (at 288, 824). The
// gift box's: the extra episode's button (137 x 27 at x 600, y 241, 268, 295, 322: normal,
// hover, pressed, disabled) and the save button's (at x 600, y 348, 375, 402, 429); the twelve
// voice rows (200 x 24; row r's normal, hover and chosen pictures at x 0, 200, 400, y 240 + 24 r).
#pragma once

#include <vector>

#include "tools/sample_font_labels.h"
#include "tools/sample_painter.h"

namespace lume::tools {

inline constexpr int32_t ExtrasSheetWidth = 800;
inline constexpr int32_t ExtrasSheetHeight = 890;

// The sheet's pictures; the labels to draw over them are added to `labels`.
Painter ExtrasSheet(std::vector<FontLabel>& labels);

}  // namespace lume::tools

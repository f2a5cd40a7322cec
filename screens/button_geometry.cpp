#include "screens/button_geometry.h"

#include <array>
#include <cstddef>

namespace lume::screens {
namespace {

// A control-bar button of 32 x 32 whose four pictures stand in one column of the parts sheet.
constexpr ButtonGeometry Column(int32_t sheetX, int32_t screenX) {
  return {32, 32, {{sheetX, 132}, {sheetX, 164}, {sheetX, 196}, {sheetX, 228}}, {screenX, 463}};
}

// Title button i: 240 x 48, its three pictures side by side in row i of the title sheet; it is
// never disabled, so its fourth picture is never shown.
constexpr ButtonGeometry TitleButton(int32_t i) {
  return {240, 48, {{0, 48 * i}, {240, 48 * i}, {480, 48 * i}, {0, 0}}, {40, 237 + 56 * i}};
}

constexpr std::array<ButtonGeometry, geometry::Count> Geometries = {{
    // Control bar: history back, voice replay, history forward, to the newest entry, hide, save,
    // load, config; keyword list, quit; then skip, auto and gauge off, and on.
    Column(64, 420),
    Column(96, 452),
    Column(128, 484),
    Column(160, 516),
    Column(192, 548),
    Column(224, 580),
    Column(256, 612),
    Column(288, 644),
    Column(352, 708),
    Column(384, 740),
    {32, 30, {{0, 132}, {0, 164}, {0, 196}, {0, 427}}, {356, 463}},
    {32, 30, {{32, 132}, {32, 164}, {32, 196}, {32, 427}}, {388, 463}},
    Column(320, 676),
    {32, 30, {{0, 228}, {0, 260}, {0, 292}, {0, 427}}, {356, 463}},
    {32, 30, {{32, 228}, {32, 260}, {32, 292}, {32, 427}}, {388, 463}},
    {32, 32, {{0, 461}, {32, 461}, {64, 461}, {320, 228}}, {676, 463}},
    // Title menu.
    TitleButton(0),
    TitleButton(1),
    TitleButton(2),
    TitleButton(3),
    TitleButton(4),
    TitleButton(5),
}};

}  // namespace

const ButtonGeometry* GeometryOf(int32_t number) {
  if (number < 0 || number >= geometry::Count) return nullptr;
  return &Geometries[static_cast<size_t>(number)];
}

}  // namespace lume::screens

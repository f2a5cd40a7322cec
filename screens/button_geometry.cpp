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

// A button of the save and load screens, 84 x 27, its pictures in one column of the sheet.
constexpr ButtonGeometry SlotAction(int32_t sheetX, int32_t disabledX, int32_t disabledY, int32_t screenX) {
  return {84, 27, {{sheetX, 468}, {sheetX, 495}, {sheetX, 522}, {disabledX, disabledY}}, {screenX, 565}};
}

// A scroll arrow, 27 x 25, its three pictures side by side in one row of the sheet.
constexpr ButtonGeometry SlotArrow(int32_t sheetY, int32_t screenY) {
  return {27, 25, {{362, sheetY}, {389, sheetY}, {416, sheetY}, {0, 0}}, {723, screenY}};
}

// A configuration button whose three pictures stand in one column of the sheet, `step` apart; it
// is never disabled.
constexpr ButtonGeometry ConfigButton(int32_t width, int32_t height, int32_t sheetX, int32_t sheetY, int32_t step,
                                      int32_t screenX, int32_t screenY) {
  return {width,
          height,
          {{sheetX, sheetY}, {sheetX, sheetY + step}, {sheetX, sheetY + 2 * step}, {0, 0}},
          {screenX, screenY}};
}

// Character c's button on the configuration screen: two rows of six.
constexpr ButtonGeometry ConfigCharacterButton(int32_t c) {
  return ConfigButton(60, 20, 60 * c, 0, 20, 284 + 60 * (c % 6), 255 + 20 * (c / 6));
}

// Keyword k's row on the keyword list; its label is drawn by the screen.
constexpr ButtonGeometry KeywordRowButton(int32_t k) {
  return {248, 29, {{0, 586}, {0, 615}, {0, 644}, {0, 0}}, {104, 147 + 29 * k}};
}

// Category tab t of the extra screens: two rows of five along the top.
constexpr ButtonGeometry ExtrasTabButton(int32_t t) {
  const int32_t x = 160 * (t % 5);
  const int32_t row = t / 5;
  return {160, 40, {{x, 120 * row}, {x, 40 + 120 * row}, {x, 80 + 120 * row}, {0, 0}}, {x, 40 * row}};
}

// Row k of the replay list: two columns of ten.
constexpr ButtonGeometry ExtrasRowButton(int32_t k) {
  return {288, 22, {{0, 824}, {0, 846}, {0, 868}, {288, 824}}, {k < 10 ? 96 : 416, 186 + 32 * (k % 10)}};
}

// Voice v's button on the gift box, down the middle. The sheet's rows 5 and 6 are drawn in each
// other's place: voice 5 shows row 6's pictures and voice 6 row 5's. The sheet has no disabled
// picture for a voice; a voice without a file keeps its normal one and takes no click.
constexpr ButtonGeometry GiftVoiceButton(int32_t v) {
  const int32_t row = v == 5 ? 6 : v == 6 ? 5 : v;
  const int32_t y = row * 24 + 240;
  return {200, 24, {{0, y}, {200, y}, {400, y}, {0, y}}, {300, v * 24 + 208}};
}

// A music room button of 36 x 30 along the foot, its four pictures in one column of the sheet.
constexpr ButtonGeometry MusicButton(int32_t sheetX, int32_t screenX) {
  return {36, 30, {{sheetX, 0}, {sheetX, 30}, {sheetX, 60}, {sheetX, 90}}, {screenX, 554}};
}

// A slot machine stop button of 32 x 32 at y 397, its pictures side by side in the sheet.
constexpr ButtonGeometry SlotStopButton(int32_t screenX) {
  return {32, 32, {{800, 200}, {832, 200}, {864, 200}, {864, 200}}, {screenX, 397}};
}

constexpr std::array<ButtonGeometry, geometry::Count> DefinedGeometries = {{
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
    // Save and load screens.
    SlotArrow(517, 57),
    SlotArrow(492, 475),
    SlotAction(84, 84, 549, 500),
    SlotAction(0, 0, 549, 500),
    SlotAction(168, 168, 549, 600),
    SlotAction(252, 0, 0, 700),
    {26, 80, {{336, 468}, {336, 468}, {336, 468}, {0, 0}}, {724, 80}},
    // Configuration: skip off, on; animation off, on; window, full screen; the four text speeds;
    // defaults, OK, back; then the characters.
    ConfigButton(40, 24, 432, 60, 24, 388, 422),
    ConfigButton(40, 24, 392, 60, 24, 332, 422),
    ConfigButton(40, 24, 432, 60, 24, 388, 450),
    ConfigButton(40, 24, 392, 60, 24, 332, 450),
    ConfigButton(88, 24, 0, 60, 24, 322, 366),
    ConfigButton(54, 24, 88, 60, 24, 444, 366),
    ConfigButton(56, 24, 144, 60, 24, 332, 394),
    ConfigButton(80, 24, 200, 60, 24, 411, 394),
    ConfigButton(56, 24, 280, 60, 24, 513, 394),
    ConfigButton(56, 24, 336, 60, 24, 588, 394),
    ConfigButton(120, 32, 472, 60, 32, 270, 489),
    ConfigButton(120, 32, 592, 60, 32, 410, 488),
    ConfigButton(248, 64, 0, 157, 64, 276, 528),
    ConfigCharacterButton(0),
    ConfigCharacterButton(1),
    ConfigCharacterButton(2),
    ConfigCharacterButton(3),
    ConfigCharacterButton(4),
    ConfigCharacterButton(5),
    ConfigCharacterButton(6),
    ConfigCharacterButton(7),
    ConfigCharacterButton(8),
    ConfigCharacterButton(9),
    ConfigCharacterButton(10),
    ConfigCharacterButton(11),
    // Keyword list: leave (its pressed picture is its hover picture), then the rows.
    {248, 64, {{0, 394}, {0, 458}, {0, 458}, {0, 0}}, {276, 528}},
    KeywordRowButton(0),
    KeywordRowButton(1),
    KeywordRowButton(2),
    KeywordRowButton(3),
    KeywordRowButton(4),
    KeywordRowButton(5),
    KeywordRowButton(6),
    KeywordRowButton(7),
    KeywordRowButton(8),
    KeywordRowButton(9),
    KeywordRowButton(10),
    KeywordRowButton(11),
    // The extra screens: back, the replay list's switch, the gallery's switch, the tabs, the rows.
    {248, 64, {{0, 632}, {0, 696}, {0, 760}, {0, 0}}, {276, 528}},
    {264, 63, {{512, 632}, {512, 695}, {512, 758}, {512, 758}}, {512, 80}},
    {264, 63, {{248, 632}, {248, 695}, {248, 758}, {248, 758}}, {24, 80}},
    ExtrasTabButton(0),
    ExtrasTabButton(1),
    ExtrasTabButton(2),
    ExtrasTabButton(3),
    ExtrasTabButton(4),
    ExtrasTabButton(5),
    ExtrasTabButton(6),
    ExtrasTabButton(7),
    ExtrasTabButton(8),
    ExtrasTabButton(9),
    ExtrasRowButton(0),
    ExtrasRowButton(1),
    ExtrasRowButton(2),
    ExtrasRowButton(3),
    ExtrasRowButton(4),
    ExtrasRowButton(5),
    ExtrasRowButton(6),
    ExtrasRowButton(7),
    ExtrasRowButton(8),
    ExtrasRowButton(9),
    ExtrasRowButton(10),
    ExtrasRowButton(11),
    ExtrasRowButton(12),
    ExtrasRowButton(13),
    ExtrasRowButton(14),
    ExtrasRowButton(15),
    ExtrasRowButton(16),
    ExtrasRowButton(17),
    ExtrasRowButton(18),
    ExtrasRowButton(19),
    // The music room: previous, pause (while playing), stop, next, leave; then play.
    MusicButton(319, 24),
    MusicButton(391, 128),
    MusicButton(427, 76),
    MusicButton(463, 180),
    {84, 27, {{499, 0}, {499, 27}, {499, 54}, {499, 90}}, {700, 565}},
    MusicButton(355, 128),
    // The gift box: the extra episode, save the voice, then the voices.
    {137, 27, {{600, 241}, {600, 268}, {600, 295}, {600, 322}}, {558, 487}},
    {137, 27, {{600, 348}, {600, 375}, {600, 402}, {600, 429}}, {558, 437}},
    GiftVoiceButton(0),
    GiftVoiceButton(1),
    GiftVoiceButton(2),
    GiftVoiceButton(3),
    GiftVoiceButton(4),
    GiftVoiceButton(5),
    GiftVoiceButton(6),
    GiftVoiceButton(7),
    GiftVoiceButton(8),
    GiftVoiceButton(9),
    GiftVoiceButton(10),
    GiftVoiceButton(11),
    // The slot machine: a stop button under each reel (its disabled picture is the pressed
    // one), then the button that stops all three.
    SlotStopButton(204),
    SlotStopButton(384),
    SlotStopButton(564),
    {150, 50, {{800, 232}, {800, 282}, {800, 332}, {800, 382}}, {630, 537}},
}};

std::array<ButtonGeometry, geometry::Count> Geometries = DefinedGeometries;

}  // namespace

const ButtonGeometry* GeometryOf(int32_t number) {
  if (number < 0 || number >= geometry::Count) return nullptr;
  return &Geometries[static_cast<size_t>(number)];
}

void SetThumbTop(int32_t y) { Geometries[geometry::SlotThumb].screen.y = y; }

void ResetGeometries() { Geometries = DefinedGeometries; }

}  // namespace lume::screens

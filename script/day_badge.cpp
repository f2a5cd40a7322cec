/*
 * Draws the day badge and the status gauge onto the main canvas, cutting green-keyed pieces from
 * the parts sheet after copying screen canvas 3 over each area, so old digits and bars are wiped.
 * DrawDayBadge reads switch 0 for the day, draws its digits, then calls DrawGauge, which reads
 * switches 1 to 10 for the bars.
 */
#include "script/day_badge.h"

#include <algorithm>

#include "core/core.h"
#include "gfx/blit.h"
#include "gfx/canvas.h"
#include "script/bytecode.h"
#include "script/interpreter.h"
#include "script/message.h"

namespace lume::script {
namespace {

constexpr int32_t BadgeX = 4, BadgeY = 4, BadgeWidth = 136, BadgeHeight = 62;
constexpr int32_t DigitWidth = 20, DigitHeight = 28;
constexpr int32_t GaugeX = 544, GaugeY = 0, GaugeWidth = 256, GaugeHeight = 40;
constexpr int32_t BarCount = 10, BarWidth = 24, BarHeight = 16, TopLevel = 4;

void KeyedFromSheet(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy) {
  gfx::BlitKeyed(gfx::PartsCanvas(), gfx::MainCanvas(), sx, sy, w, h, dx, dy, 0, 255, 0);
}

// Digits sit side by side on the sheet at y 260, 20 pixels apart: digit 7 comes from x 340.
void Digit(int32_t digit, int32_t x) { KeyedFromSheet(200 + DigitWidth * digit, 260, DigitWidth, DigitHeight, x, 20); }

}  // namespace

void DrawGauge(bool restoreFirst) {
  gfx::Canvas& screen = gfx::MainCanvas();
  if (restoreFirst) gfx::Blit(gfx::ScreenCanvas(3), screen, GaugeX, GaugeY, GaugeWidth, GaugeHeight, GaugeX, GaugeY);
  if (!Interpreter.GaugeVisible) return;
  gfx::BlitKeyedTinted(gfx::PartsCanvas(), screen, 420, 132, GaugeWidth, GaugeHeight, GaugeX, GaugeY, 0, 255, 0);
  for (int32_t bar = 0; bar < BarCount; ++bar) {
    // The first bar fills in steps of 180, the others in steps of 20; 0 and below count as 1.
    const int32_t value = std::max(SwitchValue(1 + bar), 1);
    // Example: bar 0 holding 541 gives 540 / 180 = 3, so row y 220; bar 2 holding 200 gives 199 /
    // 20 = 9, capped at level 4.
    const int32_t level = std::min((value - 1) / (bar == 0 ? 180 : 20), TopLevel);
    KeyedFromSheet(416 + BarWidth * bar, 172 + BarHeight * level, BarWidth, BarHeight, 552 + BarWidth * bar, 12);
  }
}

void DrawDayBadge(bool sceneCheck) {
  if (sceneCheck && (core::Shell.GameMode != core::mode::Game || Interpreter.AnimationEnabled != 1 ||
                     !MessageWindow.WindowVisible)) {
    return;
  }
  const int32_t day = SwitchValue(0);
  if (day < 1 || day > 30) return;
  gfx::Canvas& screen = gfx::MainCanvas();
  gfx::Blit(gfx::ScreenCanvas(3), screen, BadgeX, BadgeY, BadgeWidth, BadgeHeight, BadgeX, BadgeY);
  gfx::BlitKeyedTinted(gfx::PartsCanvas(), screen, 64, 261, BadgeWidth, BadgeHeight, BadgeX, BadgeY, 0, 255, 0);
  // A one-digit day leaves the tens place empty; day 25 draws 2 at x 32 and 5 at x 52.
  if (day >= 10) Digit(day / 10, 32);
  Digit(day % 10, 52);
  KeyedFromSheet(400, 260, 40, DigitHeight, 72, 20);
  DrawGauge(sceneCheck);
}

}  // namespace lume::script

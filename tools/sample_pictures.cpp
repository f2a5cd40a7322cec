// The sample game's start-up pictures, drawn here in code: "sys\main.tic" (the title picture,
// 800 x 600, a bitmap file scrambled with the default key) and "sys\ad_flame.TIM" (the sheet of
// message-window, plate, button, badge and gauge parts on the green key colour, the day label
// in the game's own font).
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "gfx/tic_format.h"
#include "tools/img_files.h"
#include "tools/sample_dusk.h"
#include "tools/sample_font_labels.h"
#include "tools/sample_game.h"
#include "tools/sample_painter.h"
#include "tools/sample_pictures.h"

namespace lume::tools {
namespace {

double HillHeight(double x, double base, double a, double b, double phase) {
  return base + a * std::sin(x / 97.0 + phase) + b * std::sin(x / 41.0 + phase * 2.3) + 0.5 * b * std::sin(x / 17.0);
}

// Dusk over a lake: a sky fading from indigo to rose, a moon with its glow, stars, three ranges
// of hills and their reflection, fireflies, and the title.
platform::Picture24 TitlePicture() {
  Painter p(800, 600);
  const int32_t horizon = 400;
  const Colour zenith{18, 20, 58};
  const Colour middle{88, 58, 118};
  const Colour low{236, 150, 140};
  for (int32_t y = 0; y < horizon; ++y) {
    double t = static_cast<double>(y) / horizon;
    Colour sky = t < 0.6 ? Mix(zenith, middle, t / 0.6) : Mix(middle, low, (t - 0.6) / 0.4);
    for (int32_t x = 0; x < 800; ++x) p.Put(x, y, sky);
  }
  for (uint32_t i = 0; i < 260; ++i) {
    int32_t x = static_cast<int32_t>(Hash(i * 2) % 800);
    int32_t y = static_cast<int32_t>(Hash(i * 2 + 1) % 260);
    double bright = 0.3 + 0.7 * (Hash(i + 977) % 100) / 100.0 * (1.0 - y / 300.0);
    p.Blend(x, y, {255, 250, 235}, bright);
    if (Hash(i) % 9 == 0) {
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) p.Blend(x + dx, y + dy, {255, 250, 235}, bright * 0.4);
    }
  }
  const double moonX = 655;
  const double moonY = 222;
  for (int32_t y = 0; y < horizon; ++y) {
    for (int32_t x = 0; x < 800; ++x) {
      double d = std::hypot(x - moonX, y - moonY);
      if (d < 46) {
        double shade = 1.0 - 0.12 * std::hypot(x - moonX + 12, y - moonY + 10) / 46.0;
        p.Put(x, y, Mix({200, 190, 170}, {255, 248, 225}, shade));
      } else {
        p.Blend(x, y, {255, 230, 200}, 0.55 * std::exp(-(d - 46) / 38.0));
      }
    }
  }
  struct Range {
    double base, a, b, phase;
    Colour colour;
  };
  const Range ranges[] = {{300, 26, 12, 0.4, {120, 84, 130}}, {335, 30, 10, 2.1, {74, 52, 96}}, {370, 18, 8, 4.0, {36, 28, 58}}};
  for (const Range& range : ranges) {
    for (int32_t x = 0; x < 800; ++x) {
      int32_t top = static_cast<int32_t>(HillHeight(x, range.base, range.a, range.b, range.phase));
      for (int32_t y = std::max(0, top); y < horizon; ++y) {
        p.Put(x, y, Mix(range.colour, Mix(range.colour, low, 0.25), static_cast<double>(y - top) / 80.0));
      }
    }
  }
  // The lake mirrors the picture above the horizon, darker and broken by ripples.
  for (int32_t y = horizon; y < 600; ++y) {
    int32_t depth = y - horizon;
    for (int32_t x = 0; x < 800; ++x) {
      int32_t ripple = static_cast<int32_t>(std::lround(3.0 * std::sin(y * 0.9 + x * 0.02) * (depth + 10) / 200.0));
      int32_t sx = std::clamp(x + ripple, 0, 799);
      Colour mirrored = p.Get(sx, std::max(0, horizon - 1 - depth));
      p.Put(x, y, Mix(mirrored, {10, 12, 34}, 0.35 + 0.45 * depth / 200.0));
    }
  }
  for (uint32_t i = 0; i < 40; ++i) {
    double fx = Hash(i * 3 + 5000) % 800;
    double fy = 330 + Hash(i * 3 + 5001) % 240;
    for (int32_t dy = -6; dy <= 6; ++dy) {
      for (int32_t dx = -6; dx <= 6; ++dx) {
        double d = std::hypot(dx, dy);
        p.Blend(static_cast<int32_t>(fx) + dx, static_cast<int32_t>(fy) + dy, {250, 240, 150}, std::exp(-d * d / 5.0));
      }
    }
  }
  p.Text(142, 92, "ORCHID LUME", 8, {40, 24, 70});
  p.Text(138, 88, "ORCHID LUME", 8, {250, 236, 246});
  return std::move(p.Picture());
}

// A control-bar button in one of its states (normal, hover, pressed, disabled); a lit label
// marks the "on" pictures of the toggles.
void Button(Painter& p, int32_t x, int32_t y, int32_t h, int state, const std::string& label, bool lit = false) {
  const Colour tops[4] = {{96, 88, 150}, {150, 140, 210}, {60, 52, 104}, {110, 110, 116}};
  const Colour bottoms[4] = {{52, 44, 96}, {98, 86, 160}, {34, 28, 66}, {78, 78, 84}};
  p.Panel(x + 1, y + 1, 30, h - 2, 6, Frame, tops[state], bottoms[state]);
  int32_t width = static_cast<int32_t>(label.size()) * 6 - 1;
  int32_t shift = state == 2 ? 1 : 0;
  Colour ink = state == 3 ? Colour{150, 150, 156} : lit ? Colour{255, 226, 90} : Colour{255, 255, 255};
  p.Text(x + 16 - width / 2 + shift, y + h / 2 - 3 + shift, label, 1, ink);
}

// The day badge, a plain panel: the day's digits and label are drawn over its middle (badge
// x 24..108, y 12..44), so its lozenges sit in the margins left and right of them.
constexpr int32_t BadgeLeft = 64;
constexpr int32_t BadgeTop = 261;
constexpr int32_t BadgeWidth = 136;
constexpr int32_t BadgeHeight = 61;
constexpr Colour BadgeUpper{70, 46, 110};
constexpr Colour BadgeLower{36, 24, 64};
// The ink of the day's digits and label.
constexpr Colour DayInk{255, 244, 210};

// The badge's colour on its row `row`, as its panel's gradient paints it.
Colour BadgeColour(int32_t row) { return Mix(BadgeUpper, BadgeLower, static_cast<double>(row) / (BadgeHeight - 1)); }

void DayBadge(Painter& p) {
  p.Panel(BadgeLeft, BadgeTop, BadgeWidth, BadgeHeight, 12, Frame, BadgeUpper, BadgeLower);
  p.Lozenge(BadgeLeft + 14, BadgeTop + 30, 4, DayInk);
  p.Lozenge(BadgeLeft + BadgeWidth - 15, BadgeTop + 30, 4, DayInk);
}

// The day label "日目", 40 x 28 at (400, 260) on the key colour, drawn at badge (68, 16). The
// small font's text is laid over the badge colours it will lie on, so its antialiased edges
// blend into the badge and not into the key; what the text leaves untouched is keyed again.
bool DayLabel(Painter& p, std::string& error) {
  const int32_t left = 400, top = 260, width = 40, height = 28, badgeRow = 16;
  for (int32_t j = 0; j < height; ++j) p.Fill(left, top + j, width, 1, BadgeColour(badgeRow + j));
  const FontLabel label{left, top, width, height, "日目", DayInk, {36, 20, 62}, LabelFont::Small};
  if (!DrawFontLabels(p.Picture(), std::span(&label, 1), error)) return false;
  for (int32_t j = 0; j < height; ++j) {
    const Colour under = BadgeColour(badgeRow + j);
    for (int32_t i = 0; i < width; ++i) {
      const Colour c = p.Get(left + i, top + j);
      if (c.r == under.r && c.g == under.g && c.b == under.b) p.Put(left + i, top + j, Key);
    }
  }
  return true;
}

// The parts sheet. Where each part sits is what the message window, menus, control bar, day
// badge and gauge read from it. False with `error` set when the day label's font is missing.
bool PartsSheet(platform::Picture24& sheet, std::string& error) {
  Painter p(800, 600);
  p.Fill(0, 0, 800, 600, Key);
  // The message window (0, 0, 750, 132): a translucent text panel, and over its top left corner
  // the name plate behind the speaker's name (drawn at (7, 5) of the window, 16 columns of 12).
  p.Panel(0, 30, 750, 102, 14, Frame, Marker, Marker);
  p.Panel(0, 0, 212, 36, 10, Frame, {70, 46, 110}, {36, 24, 64});
  // Control-bar buttons: thirteen columns of 32 x 32, states normal, hover, pressed, disabled.
  const char* labels[13] = {"SK", "AU", "<", "V", ">", ">>", "H", "SA", "LO", "CO", "G", "K", "Q"};
  for (int column = 0; column < 13; ++column) {
    for (int state = 0; state < 4; ++state) Button(p, column * 32, 132 + state * 32, 32, state, labels[column]);
  }
  // Skip and auto switched on (normal, hover, pressed), both disabled, and the gauge shown.
  for (int state = 0; state < 3; ++state) {
    Button(p, 0, 228 + state * 32, 32, state, "SK", true);
    Button(p, 32, 228 + state * 32, 32, state, "AU", true);
    Button(p, state * 32, 461, 32, state, "G", true);
  }
  Button(p, 0, 427, 30, 3, "SK");
  Button(p, 32, 427, 30, 3, "AU");
  // Choice plates, 650 x 35: other items (translucent), the selected item, the selected item
  // held down.
  p.Panel(0, 322, 650, 35, 10, Frame, Marker, Marker);
  p.Panel(0, 357, 650, 35, 10, Frame, {140, 110, 190}, {60, 48, 110});
  p.Panel(0, 392, 650, 35, 10, Frame, {100, 76, 150}, {40, 32, 80});
  // Map plates, 296 x 40: selected, held, available (translucent), unavailable.
  p.Panel(96, 467, 296, 40, 10, Frame, {140, 110, 190}, {60, 48, 110});
  p.Panel(392, 467, 296, 40, 10, Frame, {100, 76, 150}, {40, 32, 80});
  p.Panel(454, 260, 296, 40, 10, Frame, Marker, Marker);
  p.Panel(96, 427, 296, 40, 10, {150, 150, 156}, {96, 96, 104}, {60, 60, 66});
  // Day badge (its last row, the first of the choice plates, stays the plate's), digits and
  // the day label.
  DayBadge(p);
  for (int digit = 0; digit < 10; ++digit) p.Text(200 + 20 * digit + 3, 260 + 4, std::string(1, static_cast<char>('0' + digit)), 3, DayInk);
  if (!DayLabel(p, error)) return false;
  // Gauge frame and its bars at five levels.
  p.Panel(420, 132, 256, 40, 8, Frame, {34, 28, 62}, {22, 18, 44});
  const Colour levels[5] = {{80, 180, 255}, {90, 220, 170}, {240, 220, 90}, {250, 150, 70}, {240, 70, 90}};
  for (int bar = 0; bar < 10; ++bar) {
    for (int level = 0; level < 5; ++level) {
      p.Fill(416 + 24 * bar + 2, 172 + 16 * level + 2, 20, 12, levels[level]);
    }
  }
  sheet = std::move(p.Picture());
  return true;
}

}  // namespace

bool WriteSamplePictures(SampleWriter& writer) {
  std::vector<uint8_t> title = gfx::WriteTic(platform::EncodeBitmap(TitlePicture()), gfx::DefaultTicKey);
  if (!writer.Write("sys/main.tic", title)) return false;
  const char* const partsName = "sys/ad_flame.TIM";
  platform::Picture24 sheet;
  std::string error;
  if (!PartsSheet(sheet, error)) return writer.Refuse(partsName, error);
  // A fixed seed keeps the sample game's files the same from build to build.
  return writer.Write(partsName, TimFileOf(sheet, 0x1A2B3C4D));
}

}  // namespace lume::tools

// A scripted scene run by the headless program, every frame compared with a reference computed
// here, pixel by pixel, from the rules of each transition: the timed fade, a slide in and one
// out, both mosaics, a sprite fading and moving in, the script's cross-fade and the blinds. The
// reference calls nothing of the program's drawing.
#include <algorithm>
#include <array>
#include <functional>
#include <sstream>

#include "headless_scene.h"

namespace lume::script::test {
namespace {

using Pixel = std::array<int, 3>;  // blue, green, red

Pixel At(const gfx::Canvas& canvas, int x, int y) {
  const uint8_t* p = canvas.Row(y) + x * 3;
  return {p[0], p[1], p[2]};
}

// An 800 x 600 picture with each pixel given by `pixel`.
gfx::Canvas Frame(const std::function<Pixel(int, int)>& pixel) {
  gfx::Canvas canvas;
  canvas.Create(800, 600);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      Pixel p = pixel(x, y);
      uint8_t* out = canvas.Row(y) + x * 3;
      for (int k = 0; k < 3; ++k) out[k] = static_cast<uint8_t>(p[k]);
    }
  }
  return canvas;
}

// weight / 256 of `to` and the rest of `from`, per byte, truncated.
Pixel Mix(Pixel from, Pixel to, int weight) {
  Pixel out;
  for (int k = 0; k < 3; ++k) out[k] = (to[k] * weight + from[k] * (256 - weight)) / 256;
  return out;
}

gfx::Canvas CrossFaded(const gfx::Canvas& a, const gfx::Canvas& b, int level) {
  return Frame([&](int x, int y) { return Mix(At(a, x, y), At(b, x, y), level); });
}

// The snapshot moved p pixels; the strip behind it shows the scene's far edge (or black).
gfx::Canvas Slid(const gfx::Canvas& snapshot, const gfx::Canvas* scene, char direction, int p) {
  return Frame([&](int x, int y) -> Pixel {
    int sx = x, sy = y;
    bool strip = false;
    switch (direction) {
      case 'd': strip = y < p, sy = strip ? 600 - p + y : y - p; break;
      case 'u': strip = y >= 600 - p, sy = strip ? y - (600 - p) : y + p; break;
      case 'r': strip = x < p, sx = strip ? 800 - p + x : x - p; break;
      case 'l': strip = x >= 800 - p, sx = strip ? x - (800 - p) : x + p; break;
    }
    if (!strip) return At(snapshot, sx, sy);
    return scene ? At(*scene, sx, sy) : Pixel{0, 0, 0};
  });
}

// Squares of block x block from the top left, each its average mixed with the colour.
gfx::Canvas Mosaic(const gfx::Canvas& source, int block, int weight, Pixel colour) {
  gfx::Canvas out = Frame([](int, int) { return Pixel{0, 0, 0}; });
  for (int top = 0; top < 600; top += block) {
    for (int left = 0; left < 800; left += block) {
      int right = std::min(left + block, 800), bottom = std::min(top + block, 600);
      unsigned sum[3] = {0, 0, 0};
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
          for (int k = 0; k < 3; ++k) sum[k] += At(source, x, y)[k];
      unsigned count = static_cast<unsigned>((right - left) * (bottom - top));
      Pixel average = {static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count),
                       static_cast<int>(sum[2] / count)};
      Pixel p = Mix(colour, average, weight);
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
          for (int k = 0; k < 3; ++k) out.Row(y)[x * 3 + k] = static_cast<uint8_t>(p[k]);
    }
  }
  return out;
}

// The figure over the stage at (left, top) with alpha; its green is not drawn.
gfx::Canvas WithFigure(const gfx::Canvas& stage, const gfx::Canvas& figure, int left, int top, int alpha) {
  return Frame([&](int x, int y) {
    Pixel under = At(stage, x, y);
    int fx = x - left, fy = y - top;
    if (fx < 0 || fy < 0 || fx >= figure.Width() || fy >= figure.Height()) return under;
    Pixel over = At(figure, fx, fy);
    if (over == Pixel{0, 255, 0}) return under;
    return Mix(under, over, alpha);
  });
}

// Bands of n rows opening downward, each with a 20-row soft edge, band k delayed by k (at most
// `cap`) progress units.
gfx::Canvas Blinds(const gfx::Canvas& a, const gfx::Canvas& b, int n, int cap, int progress) {
  auto weight = [&](int index) {
    if (index < n) return 256;
    if (index < n + 20) return 256 - 12 * (index - n);
    return 0;
  };
  return Frame([&](int x, int y) {
    int delay = std::min(y / n, cap);
    int l = std::clamp(delay + n + 20 - progress, 0, n + 20);
    return Mix(At(a, x, y), At(b, x, y), weight(y % n + l));
  });
}

constexpr const char* Script = R"(
  LoadLayer 0, "bands.bmp"
  LoadLayer 1, "rings.bmp"
  LoadLayer 2, "figure.bmp"
  LayerBlit 0, 0, 0, 0, 0, 0, 0
  ShowScene
  LayerBlit 1, 0, 0, 0, 0, 0, 0
  FadeToScene 0, 64, 0, 0, 0, 0
  LayerBlit 0, 0, 0, 0, 0, 0, 0
  SlideIn 0x75, 250, 0
  MosaicOut 12, 5, 0, 30, 60, 90
  LayerBlit 1, 0, 0, 0, 0, 0, 0
  MosaicIn 9, 4, 0, 30, 60, 90
  HideSprites
  SpriteSetup 0, 2, 0, 0, 255, 0, 0, 0, 0, 0
  SpriteFadeIn 2, 300, 150, 4, 20, 0
  SpriteRun 1
  LayerBlit 0, 0, 0, 0, 0, 0, 0
  CrossFadeBegin
  SwSet $5, 0
fade:
  SwAdd $5, 100
  CrossFadeStep $5
  if $5 < 256 goto fade
  LayerBlit 1, 0, 0, 0, 0, 0, 0
  CrossFadeBegin
  BlindsRows $6, 150, 40, 3
blinds:
  BlindsRows $6, 0, -1, 0
  if $6 == 0 goto blinds
  SlideOut 0x6C, 300, 0
  Wait 100
)";

TEST(SceneReference, EveryFrameOfAScriptedSceneFollowsTheRules) {
  HeadlessScene scene("reference");
  const gfx::Canvas bands = BandsPicture(), rings = RingsPicture(), figure = FigurePicture();
  scene.AddPicture("bands.bmp", bands);
  scene.AddPicture("rings.bmp", rings);
  scene.AddPicture("figure.bmp", figure);
  const Pixel tint = {30, 60, 90};

  // What each tick shows. Tick 1 loads the script; tick 2 runs its first frame.
  std::map<uint32_t, gfx::Canvas> expected;
  expected[2] = CrossFaded(bands, bands, 0);
  for (int i = 0; i < 5; ++i) expected[4 + i] = CrossFaded(bands, rings, 64 * i);  // the fade: 3, then 4..8
  for (int i = 0; i < 3; ++i) expected[10 + i] = Slid(rings, &bands, 'u', 250 * i);  // the slide in: 9, then 10..13
  expected[13] = CrossFaded(bands, bands, 0);
  expected[15] = Mosaic(bands, 2, 256, tint);  // the mosaic out: 14, then 15..17
  expected[16] = Mosaic(bands, 7, 128, tint);
  expected[17] = Mosaic(bands, 12, 0, tint);
  expected[18] = Mosaic(rings, 9, 0, tint);  // the mosaic in: started at 17, then 18..20
  expected[19] = Mosaic(rings, 5, 128, tint);
  expected[20] = CrossFaded(rings, rings, 0);
  for (int i = 0; i < 4; ++i) expected[21 + i] = WithFigure(rings, figure, 240 + 20 * i, 150, 64 * (i + 1));
  const gfx::Canvas& withFigure = expected[24];
  expected[25] = CrossFaded(withFigure, bands, 100);  // the script's cross-fade: 25..27
  expected[26] = CrossFaded(withFigure, bands, 200);
  expected[27] = CrossFaded(bands, bands, 0);
  for (int i = 0; i < 5; ++i) expected[28 + i] = Blinds(bands, rings, 150, 3, 40 * (i + 1));  // 28..32
  for (int i = 0; i < 3; ++i) expected[34 + i] = Slid(rings, nullptr, 'l', 300 * i);  // the slide out: 33, 34..37
  expected[37] = Frame([](int, int) { return Pixel{0, 0, 0}; });

  std::vector<uint32_t> ticks;
  for (const auto& [tick, picture] : expected) ticks.push_back(tick);
  std::map<uint32_t, gfx::Canvas> shots = scene.Run(Script, 38, ticks);
  for (const auto& [tick, picture] : expected) {
    const gfx::Canvas& shot = shots[tick];
    ASSERT_EQ(shot.Width(), 800) << "tick " << tick;
    int differing = 0;
    std::ostringstream first;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        if (At(shot, x, y) == At(picture, x, y)) continue;
        if (differing++ == 0) first << "first at (" << x << ", " << y << ")";
      }
    }
    EXPECT_EQ(differing, 0) << "tick " << tick << ": " << first.str();
  }
}

}  // namespace
}  // namespace lume::script::test

// The sample game's scene pictures, drawn here in code: three backgrounds ("bg\room.TIM", the
// morning room of the house by the lake; "bg\lakeside.TIM", the lake in the morning mist with
// the lighthouse; "bg\lighthouse.TIM", the lighthouse at dusk) and the shape of the shaped
// wipes ("bg\wipe_shape.TIM": white under a wavy line).
#include "tools/sample_scene_pictures.h"

#include <algorithm>
#include <cmath>

#include "tools/img_files.h"
#include "tools/sample_dusk.h"
#include "tools/sample_sketch.h"

namespace lume::tools {
namespace {

// A small deterministic noise source, 0 to 1.
double Noise(uint32_t x) { return (Hash(x) % 10000) / 10000.0; }

}  // namespace

platform::Picture24 MorningRoom() {
  Sketch s(800, 600);
  const int32_t floorTop = 432;
  s.Paint([&](int32_t x, int32_t y) {
    if (y < floorTop) return Lerp({246, 236, 214}, {226, 204, 176}, y / 430.0);
    int32_t board = (y - floorTop) / 24;
    const Rgb boards[3] = {{176, 124, 82}, {188, 136, 92}, {166, 114, 74}};
    Rgb wood = Scaled(boards[board % 3], 0.94 + 0.06 * std::sin(x / 23.0 + board));
    bool joint = (y - floorTop) % 24 == 0 || (x + board * 157) % 263 < 2;
    return joint ? Scaled(wood, 0.7) : wood;
  });
  s.Fill(Box(0, 418, 800, floorTop), {150, 108, 78});
  // The window and the view: sky, far hills, the lake and its light.
  s.Fill(Box(230, 60, 570, 340), {250, 246, 238});
  s.Fill(Box(244, 74, 556, 326), [](int32_t x, int32_t y) {
    double hill = 236 + 10 * std::sin(x / 40.0) + 5 * std::sin(x / 13.0);
    if (y > 262) return Lerp({150, 190, 220}, {110, 160, 200}, (y - 262) / 64.0);
    if (y > hill) return Lerp({150, 170, 176}, {200, 214, 222}, (y - hill) / 30.0);
    return Lerp({160, 200, 236}, {232, 236, 240}, (y - 74) / 180.0);
  });
  for (int32_t y = 264; y < 326; y += 5) {
    for (int32_t x = 250; x < 550; ++x) {
      if (Noise(static_cast<uint32_t>(x / 9 + y * 131)) > 0.8) s.Blend(x, y, {255, 255, 255}, 0.5);
    }
  }
  s.Fill(Box(396, 74, 404, 326), {250, 246, 238});
  s.Fill(Box(244, 196, 556, 204), {250, 246, 238});
  // Curtains with their folds, and the rod.
  for (double left : {190.0, 538.0}) {
    s.Fill([=](double x, double y) { return x >= left && x < left + 72 && y >= 44 && y < 372 + 6 * std::sin(x / 5.0); },
           [](int32_t x, int32_t) { return Scaled({238, 186, 198}, 0.86 + 0.14 * std::sin(x / 5.0)); });
  }
  s.Fill(Box(176, 36, 624, 46), {132, 92, 64});
  // Sunlight from the window across the floor.
  for (int32_t y = 340; y < 600; ++y) {
    double shift = (y - 340) * 0.55;
    for (int32_t x = static_cast<int32_t>(290 + shift); x < 510 + shift; ++x) s.Blend(x, y, {255, 250, 224}, 0.2);
  }
  // The bookshelf.
  s.Fill(Box(40, 170, 172, 420), {140, 98, 66});
  const Rgb spines[6] = {{170, 60, 60}, {60, 100, 150}, {210, 170, 80}, {80, 130, 90}, {120, 80, 140}, {220, 220, 200}};
  for (int shelf = 0; shelf < 3; ++shelf) {
    int32_t bottom = 246 + shelf * 80;
    s.Fill(Box(48, 176 + shelf * 80, 164, bottom), {92, 62, 42});
    int32_t x = 52;
    for (int book = 0; x < 156; ++book) {
      int32_t width = 8 + static_cast<int32_t>(Noise(shelf * 37 + book) * 10);
      int32_t height = 44 + static_cast<int32_t>(Noise(shelf * 91 + book * 7) * 20);
      s.Fill(Box(x, bottom - height, std::min(x + width - 1, 160), bottom), spines[(book + shelf * 2) % 6]);
      x += width;
    }
  }
  // The plant in its pot: leaves on stems fanning out of it.
  for (int leaf = 0; leaf < 9; ++leaf) {
    double angle = -2.6 + leaf * 0.28;
    double cx = 700 + std::cos(angle) * 46, cy = 346 + std::sin(angle) * 56;
    for (double t = 0; t < 1; t += 0.01) {
      s.Put(static_cast<int32_t>(700 + (cx - 700) * t), static_cast<int32_t>(362 + (cy - 362) * t), {60, 110, 50});
    }
    s.Fill(Ellipse(cx, cy, 20, 11), Lerp({50, 120, 60}, {90, 160, 80}, leaf / 8.0));
  }
  s.Fill(Trapezoid(700, 360, 418, 30, 22), {196, 104, 70});
  return std::move(s.Picture());
}

// The lake in the morning mist: the low sun, the hills, the lighthouse on its spit, their
// reflection and reeds in front.
platform::Picture24 Lakeside() {
  Sketch s(800, 600);
  const int32_t horizon = 330;
  s.Paint([&](int32_t x, int32_t y) {
    Rgb sky = Lerp({150, 190, 235}, {250, 222, 204}, y / static_cast<double>(horizon));
    double d = std::hypot(x - 180, y - 240);
    if (d < 30) return Rgb{255, 246, 224};
    return Lerp(sky, {255, 236, 200}, 0.6 * std::exp(-(d - 30) / 60.0));
  });
  s.Fill([](double x, double y) { return y > 296 + 18 * std::sin(x / 70.0) + 8 * std::sin(x / 23.0); },
         [](int32_t, int32_t y) { return Lerp({160, 176, 196}, {130, 150, 170}, (y - 280) / 50.0); });
  s.Fill(Ellipse(660, 336, 150, 16), {96, 112, 86});
  s.Fill(Trapezoid(660, 190, 332, 13, 22), [](int32_t, int32_t y) {
    return ((y - 190) / 24) % 2 ? Rgb{200, 70, 70} : Rgb{246, 244, 238};
  });
  s.Fill(Box(644, 170, 677, 190), {60, 60, 70});
  s.Fill(Box(648, 174, 673, 188), {255, 228, 140});
  s.Fill(Trapezoid(660, 150, 170, 2, 22), {170, 50, 50});
  // The lake mirrors what is above, darker and broken by ripples.
  for (int32_t y = horizon; y < 600; ++y) {
    int32_t depth = y - horizon;
    for (int32_t x = 0; x < 800; ++x) {
      int32_t ripple = static_cast<int32_t>(std::lround(3 * std::sin(y * 0.8 + x * 0.03) * (depth + 12) / 120.0));
      Rgb mirrored = s.Get(std::clamp(x + ripple, 0, 799), std::max(0, horizon - 1 - depth));
      s.Put(x, y, Lerp(mirrored, {50, 90, 140}, 0.3 + 0.5 * depth / 270.0));
    }
  }
  // Mist over the water line.
  for (int32_t y = 270; y < 380; ++y) {
    for (int32_t x = 0; x < 800; ++x) {
      double amount = 0.45 * (1 - std::abs(y - 325) / 55.0) * (0.7 + 0.3 * std::sin(x / 47.0 + y / 19.0));
      s.Blend(x, y, {246, 246, 250}, amount);
    }
  }
  // Reeds at the bottom left.
  for (int reed = 0; reed < 26; ++reed) {
    double root = 10 + reed * 9 + Noise(reed) * 6;
    double height = 60 + Noise(reed + 50) * 80;
    for (int32_t y = 600 - static_cast<int32_t>(height); y < 600; ++y) {
      double t = (600 - y) / height;
      int32_t x = static_cast<int32_t>(root + 14 * t * t * (reed % 2 ? 1 : -1));
      s.Fill(Box(x, y, x + 2, y + 1), Lerp({54, 84, 48}, {120, 140, 80}, t));
    }
  }
  return std::move(s.Picture());
}

// The lighthouse at dusk, its beam across the sky and the sea.
platform::Picture24 Lighthouse() {
  Sketch s(800, 600);
  const int32_t horizon = 380;
  s.Paint([&](int32_t x, int32_t y) {
    if (y >= horizon) {
      double streak = std::exp(-std::pow((x - 240) / 60.0, 2)) * (Noise(static_cast<uint32_t>(y * 7 + x / 13)) > 0.5);
      return Lerp(Lerp({40, 50, 86}, {20, 26, 50}, (y - horizon) / 220.0), {240, 150, 100}, 0.6 * streak);
    }
    return Lerp({36, 36, 86}, {236, 134, 112}, std::pow(y / static_cast<double>(horizon), 1.6));
  });
  for (uint32_t star = 0; star < 120; ++star) {
    int32_t x = static_cast<int32_t>(Noise(star * 2) * 800), y = static_cast<int32_t>(Noise(star * 2 + 1) * 200);
    s.Blend(x, y, {255, 250, 230}, 0.9 - y / 260.0);
  }
  s.Fill(Ellipse(240, 392, 40, 14), {250, 200, 140});
  // The beam from the lamp room to the left.
  for (int32_t y = 0; y < 240; ++y) {
    for (int32_t x = 0; x < 520; ++x) {
      double spread = (520 - x) * 0.18 + 6;
      double off = std::abs(y - (118 - (520 - x) * 0.06));
      if (off < spread) s.Blend(x, y, {255, 244, 190}, 0.35 * (1 - off / spread) * (0.4 + 0.6 * x / 520.0));
    }
  }
  auto rock = [](int32_t, int32_t y) { return Lerp({84, 76, 88}, {30, 28, 36}, (y - 400) / 140.0); };
  s.Fill(Ellipse(560, 470, 200, 70), rock);
  s.Fill(Ellipse(420, 505, 110, 44), rock);
  s.Fill(Trapezoid(540, 130, 430, 26, 46), [](int32_t x, int32_t y) {
    Rgb band = ((y - 130) / 50) % 2 ? Rgb{190, 60, 64} : Rgb{236, 230, 226};
    return Scaled(band, 0.75 + 0.25 * std::clamp((580 - x) / 60.0, 0.0, 1.0));
  });
  s.Fill(Box(508, 96, 572, 130), {50, 46, 56});
  s.Fill(Box(514, 102, 566, 126), {255, 232, 150});
  s.Fill(Trapezoid(540, 66, 96, 3, 40), {150, 44, 48});
  return std::move(s.Picture());
}

namespace {

// White under a wavy line: the columns of the shaped wipes start where the line lies.
platform::Picture24 WipeShape() {
  Sketch s(800, 600);
  s.Paint([](int32_t x, int32_t y) {
    double line = 260 + 140 * std::sin(x / 110.0) + 50 * std::sin(x / 37.0);
    return y >= line ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
  });
  return std::move(s.Picture());
}

}  // namespace

bool WriteSampleScenePictures(SampleWriter& writer) {
  // Fixed seeds keep the files the same from build to build.
  return writer.Write("bg/room.TIM", TimFileOf(MorningRoom(), 0x5C3E0001)) &&
         writer.Write("bg/lakeside.TIM", TimFileOf(Lakeside(), 0x5C3E0002)) &&
         writer.Write("bg/lighthouse.TIM", TimFileOf(Lighthouse(), 0x5C3E0003)) &&
         writer.Write("bg/wipe_shape.TIM", TimFileOf(WipeShape(), 0x5C3E0006));
}

}  // namespace lume::tools

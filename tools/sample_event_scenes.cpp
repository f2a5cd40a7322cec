/*
 * Builds each event picture on a Sketch in layers: a painted or borrowed base scene, character
 * figures pasted over it whole or as rim-lit silhouettes, then foreground props, then a vignette;
 * the finished picture is moved out of the Sketch. Figures from DrawCharacter stand on a pure
 * green key, which PasteFigure and PasteSilhouette skip. Every scattered detail (motes, books,
 * stars, drops) comes from Noise of a fixed index, so each build gives identical pictures. Order
 * carries meaning: later fills cover earlier ones, and LakeEvening reads back its finished sky and
 * hills to make the reflection, so those must be drawn before the water loop.
 */
#include "tools/sample_event_scenes.h"

#include <algorithm>
#include <cmath>

#include "tools/sample_characters.h"
#include "tools/sample_dusk.h"
#include "tools/sample_scene_pictures.h"
#include "tools/sample_sketch.h"

namespace lume::tools {
namespace {

// A small deterministic noise source, 0 to 1.
double Noise(uint32_t x) { return (Hash(x) % 10000) / 10000.0; }

// Only an exact 0, 255, 0 counts as the key; near greens are drawn as figure pixels.
bool IsKey(Rgb c) { return c.r == 0 && c.g == 255 && c.b == 0; }

// The figure's pixels that are not the key, at (dx, dy) of the scene.
void PasteFigure(Sketch& scene, const Sketch& figure, int32_t dx, int32_t dy) {
  for (int32_t y = 0; y < figure.Height(); ++y) {
    for (int32_t x = 0; x < figure.Width(); ++x) {
      const Rgb c = figure.Get(x, y);
      // Pixels are copied over the scene, not blended, so a figure hides whatever lies beneath it.
      if (!IsKey(c)) scene.Put(dx + x, dy + y, c);
    }
  }
}

// The figure shrunk by `scale` as a dark shape against a bright sky, its outline on the side
// of the light (`lightFromRight`) lit in `rim`.
void PasteSilhouette(Sketch& scene, const Sketch& figure, double scale, int32_t dx, int32_t dy, Rgb body, Rgb rim,
                     bool lightFromRight) {
  // The shrunk size is truncated. A 400 x 500 figure at 0.4 gives 160 x 200.
  const int32_t w = static_cast<int32_t>(figure.Width() * scale), h = static_cast<int32_t>(figure.Height() * scale);
  auto inside = [&](int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    // Nearest sampling: each shrunk pixel looks up one source pixel by dividing by the scale, so
    // detail is dropped rather than averaged.
    return !IsKey(figure.Get(static_cast<int32_t>(x / scale), static_cast<int32_t>(y / scale)));
  };
  const int32_t towardLight = lightFromRight ? 1 : -1;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      if (!inside(x, y)) continue;
      // A pixel is rim if its neighbour towards the light is outside, or if the pixel two steps
      // towards the light and one row up is outside. The second test widens the rim along edges
      // that slope up towards the light.
      const bool edge = !inside(x + towardLight, y) || !inside(x + 2 * towardLight, y - 1);
      scene.Put(dx + x, dy + y, edge ? rim : body);
    }
  }
}

// Darkens the picture towards its edges, as a lens would.
void Vignette(Sketch& s, double strength) {
  const double cx = s.Width() / 2.0, cy = s.Height() / 2.0;
  for (int32_t y = 0; y < s.Height(); ++y) {
    for (int32_t x = 0; x < s.Width(); ++x) {
      // The distance is normalised so the centre is 0 and each corner is 1. With strength 0.3, a
      // corner keeps 70% of its brightness and an edge midpoint (d² 0.5) keeps 85%.
      const double d = std::hypot((x - cx) / cx, (y - cy) / cy) / std::sqrt(2.0);
      s.Put(x, y, Scaled(s.Get(x, y), 1.0 - strength * d * d));
    }
  }
}

// A cup with its saucer on a surface at (cx, top), wisps of steam rising from it.
void TeaCup(Sketch& s, double cx, double top, Rgb cup) {
  // The saucer is drawn first, so the cup's body covers its back.
  s.Fill(Ellipse(cx, top + 26, 30, 6), Scaled(cup, 0.85));
  s.Fill(Box(cx - 16, top, cx + 16, top + 22),
         [&](int32_t x, int32_t) { return Scaled(cup, x < cx ? 1.0 : 0.9); });
  s.Fill(Ellipse(cx, top + 22, 16, 5), Scaled(cup, 0.9));
  s.Fill(Ellipse(cx, top, 16, 4), {150, 90, 60});
  const Region handle = Ellipse(cx + 20, top + 10, 7, 7), hole = Ellipse(cx + 20, top + 10, 4, 4);
  // Handle as a ring: inside the outer ellipse but outside the inner one.
  s.Fill([=](double x, double y) { return handle(x, y) && !hole(x, y); }, cup);
  for (int wisp = 0; wisp < 2; ++wisp) {
    for (int32_t y = 0; y < 40; ++y) {
      // Two wisps 12 pixels apart sway sinusoidally. They start 6 rows above the rim and fade from
      // 0.35 to 0 over 40 rows.
      const double x = cx - 6 + wisp * 12 + 4 * std::sin(y / 6.0 + wisp * 2);
      s.Blend(static_cast<int32_t>(x), static_cast<int32_t>(top - 6 - y), {255, 255, 255}, 0.35 * (1 - y / 40.0));
    }
  }
}

}  // namespace

platform::Picture24 MinaMorning(MorningLook look) {
  Sketch s(800, 600);
  // The blank sketch is replaced by the morning room scene before anything is added.
  s.Picture() = MorningRoom();
  const bool drowsy = look == MorningLook::Drowsy;
  // The later morning is warmer all over, its beams brighter.
  if (drowsy) {
    // Tinting every pixel before the beams means the beams still read as brighter than the warmed
    // room.
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) s.Blend(x, y, {255, 196, 130}, 0.2);
  }
  // Beams from the window down across the room, dust glinting in them.
  for (int beam = 0; beam < 4; ++beam) {
    // Beams start at x 250, 328, 406 and 484, alternating 34 and 44 pixels wide.
    const double left = 250 + beam * 78, width = 34 + 10 * (beam % 2);
    for (int32_t y = 80; y < 600; ++y) {
      // The beams lean 0.42 pixels right per row, about 218 pixels by the bottom row.
      const double shift = (y - 80) * 0.42;
      for (int32_t x = static_cast<int32_t>(left + shift); x < left + shift + width; ++x) {
        // Alpha falls from its top value to about 19% of it at row 599, since 1 - 519/640 ≈ 0.19.
        s.Blend(x, y, {255, 248, 220}, (drowsy ? 0.2 : 0.12) * (1 - (y - 80) / 640.0));
      }
    }
  }
  for (uint32_t mote = 0; mote < 60; ++mote) {
    // Each mote takes three consecutive Noise indices, so its x, y and brightness do not share a
    // value.
    const int32_t x = 260 + static_cast<int32_t>(Noise(mote * 3) * 420);
    const int32_t y = 90 + static_cast<int32_t>(Noise(mote * 3 + 1) * 380);
    s.Blend(x, y, {255, 255, 240}, 0.5 + 0.4 * Noise(mote * 3 + 2));
  }
  const bool laughing = look == MorningLook::Laughing;
  // Smiling gives open eyes and a closed mouth, laughing gives shut eyes and an open mouth, and
  // drowsy gives half of each.
  const Eyes eyes = look == MorningLook::Smiling ? Eyes::Open : laughing ? Eyes::Closed : Eyes::HalfClosed;
  const Mouth mouth = look == MorningLook::Smiling ? Mouth::Closed : laughing ? Mouth::Open : Mouth::HalfOpen;
  // The figure goes on after the beams, so no beam crosses her, and before the table, which stands
  // in front of her.
  PasteFigure(s, DrawCharacter(SampleCharacter::Mina, eyes, mouth), 270, 170);
  // The small round table at her side with the morning tea.
  s.Fill(Box(626, 500, 634, 600), {120, 80, 56});
  s.Fill(Ellipse(630, 496, 92, 18),
         [](int32_t, int32_t y) { return Lerp({214, 170, 126}, {170, 124, 86}, (y - 478) / 36.0); });
  TeaCup(s, 616, 460, {250, 246, 240});
  Vignette(s, drowsy ? 0.32 : 0.24);
  return std::move(s.Picture());
}

platform::Picture24 RenStudy() {
  Sketch s(800, 700);
  const double lampX = 150, lampY = 330;
  // Panelled walls in the warm dark, the lamp's pool of light on them.
  s.Paint([&](int32_t x, int32_t y) {
    // Boards alternate every 100 pixels, and the first 3 columns of each are darkened as a seam.
    const Rgb wood = (x / 100) % 2 ? Rgb{92, 60, 44} : Rgb{84, 54, 40};
    const Rgb wall = (x % 100 < 3) ? Scaled(wood, 0.7) : wood;
    // Vertical distance is stretched by 1.3, so the lamp's pool is wider than it is tall. At the
    // lamp, the mix towards its colour is 0.55.
    const double light = std::exp(-std::hypot(x - lampX, (y - lampY) * 1.3) / 260.0);
    return Lerp(Scaled(wall, 0.55), {255, 214, 150}, 0.55 * light);
  });
  // The night window at the upper left and the bookshelves to the right.
  s.Fill(Box(40, 60, 250, 250), {70, 48, 36});
  s.Fill(Box(52, 72, 238, 238),
         [](int32_t x, int32_t y) { return Lerp({20, 26, 60}, {54, 50, 96}, (y - 72) / 166.0 + 0.001 * x); });
  s.Fill(Ellipse(196, 112, 14, 14), {246, 240, 214});
  // The cross bars are drawn after the glass and moon, so they cross in front of both.
  s.Fill(Box(142, 72, 148, 238), {70, 48, 36});
  s.Fill(Box(52, 152, 238, 158), {70, 48, 36});
  s.Fill(Box(560, 40, 790, 470), {70, 44, 32});
  const Rgb spines[6] = {{150, 50, 50}, {50, 80, 130}, {190, 150, 70}, {60, 110, 80}, {110, 70, 120}, {200, 196, 176}};
  for (int shelf = 0; shelf < 5; ++shelf) {
    const int32_t bottom = 120 + shelf * 84;
    int32_t x = 572;
    // Books are added until x reaches 776; the last one is cut off at 778 so it stays inside the
    // case.
    for (int book = 0; x < 776; ++book) {
      // Width (10 to 21) and height (50 to 71) use different Noise multipliers, so a wide book is
      // not always a tall one.
      const int32_t width = 10 + static_cast<int32_t>(Noise(shelf * 41 + book) * 12);
      const int32_t height = 50 + static_cast<int32_t>(Noise(shelf * 97 + book * 5) * 22);
      // The colour cycle is offset by the shelf number, so no two shelves line up their colours.
      s.Fill(Box(x, bottom - height, std::min(x + width - 1, 778), bottom), Scaled(spines[(book + shelf) % 6], 0.7));
      x += width;
    }
    // The shelf board covers the books' bottom edges.
    s.Fill(Box(566, bottom, 784, bottom + 8), {56, 36, 26});
  }
  // Pasted before the desk, so the desk hides his lower body.
  PasteFigure(s, DrawCharacter(SampleCharacter::Ren, Eyes::HalfClosed, Mouth::Closed), 300, 150);
  // The desk across the front: its top, an open book, papers, a mug, and the lamp.
  s.Fill(Box(0, 470, 800, 500), [](int32_t x, int32_t y) {
    return Lerp({150, 98, 62}, {118, 74, 46}, (y - 470) / 30.0 + 0.05 * std::sin(x / 30.0));
  });
  // The desk front runs to row 700, below what the screen shows.
  s.Fill(Box(0, 500, 800, 700), [](int32_t, int32_t y) { return Lerp({96, 60, 40}, {54, 34, 24}, (y - 500) / 200.0); });
  for (double left : {40.0, 580.0}) {
    for (int drawer = 0; drawer < 2; ++drawer) {
      const double top = 520 + drawer * 80;
      s.Fill(Box(left, top, left + 180, top + 66), {86, 54, 36});
      s.Fill(Box(left + 4, top + 4, left + 176, top + 62), {104, 66, 44});
      s.Fill(Ellipse(left + 90, top + 33, 12, 4), {214, 180, 110});
    }
  }
  s.Fill(Box(330, 650, 470, 700), {140, 60, 60});  // the rug's edge under the desk
  // The open book is a trapezoid centred on x 400. The pages brighten towards the spine, which is
  // drawn next.
  s.Fill(Trapezoid(400, 440, 478, 70, 96),
         [](int32_t x, int32_t) { return Lerp({252, 246, 230}, {232, 224, 204}, std::abs(x - 400) / 96.0); });
  s.Fill(Box(398, 440, 402, 478), {200, 190, 170});
  // Six text lines per page, 4 rows apart.
  for (int32_t line = 0; line < 6; ++line) {
    s.Fill(Box(340, 450 + line * 4, 392, 451 + line * 4), {170, 160, 150});
    s.Fill(Box(408, 450 + line * 4, 460, 451 + line * 4), {170, 160, 150});
  }
  s.Fill(Box(500, 452, 540, 486), {60, 90, 130});
  s.Fill(Ellipse(520, 452, 20, 5), {40, 28, 20});
  // The shade's lower edge at 320 sits just above lampY 330, the centre of the wall's light pool.
  s.Fill(Trapezoid(lampX, 270, 320, 26, 60), {40, 96, 70});
  s.Fill(Box(lampX - 4, 320, lampX + 4, 470), {60, 56, 50});
  s.Fill(Ellipse(lampX, 470, 40, 8), {60, 56, 50});
  s.Fill(Ellipse(lampX, 322, 52, 6), {255, 240, 190});
  Vignette(s, 0.35);
  return std::move(s.Picture());
}

platform::Picture24 LakeEvening(bool late) {
  Sketch s(800, 600);
  const int32_t horizon = 330;
  const Rgb zenith = late ? Rgb{16, 18, 52} : Rgb{70, 66, 130};
  const Rgb glow = late ? Rgb{176, 88, 112} : Rgb{255, 170, 104};
  const double sunX = 500, sunY = 318;
  s.Paint([&](int32_t x, int32_t y) {
    // The exponent 1.8 holds the upper sky near the zenith colour and brings the glow in low.
    const Rgb sky = Lerp(zenith, glow, std::pow(y / static_cast<double>(horizon), 1.8));
    if (late) return sky;
    const double d = std::hypot(x - sunX, y - sunY);
    // A solid sun disc of radius 26; outside it the glow fades by e every 70 pixels.
    if (d < 26) return Rgb{255, 236, 180};
    return Lerp(sky, {255, 210, 150}, 0.7 * std::exp(-(d - 26) / 70.0));
  });
  if (late) {
    for (uint32_t star = 0; star < 140; ++star) {
      const int32_t x = static_cast<int32_t>(Noise(star * 2 + 7) * 800);
      const int32_t y = static_cast<int32_t>(Noise(star * 2 + 8) * 220);
      // The alpha fades from 0.95 at the top to about 0.07 at row 219.
      s.Blend(x, y, {255, 250, 230}, 0.95 - y / 250.0);
    }
  }
  // Far hills, and the spit with the lighthouse to the right.
  const Rgb hills = late ? Rgb{26, 22, 46} : Rgb{96, 62, 92};
  // Hills fill between the wavy ridge line and the horizon row, so the water loop sees them to
  // mirror.
  s.Fill([](double x, double y) { return y > 300 + 16 * std::sin(x / 80.0 + 1) + 7 * std::sin(x / 29.0) && y < 331; },
         hills);
  s.Fill(Ellipse(690, 332, 130, 12), hills);
  s.Fill(Trapezoid(690, 236, 326, 9, 15), late ? Rgb{40, 34, 52} : Rgb{120, 80, 96});
  // The lamp room is bright only after sunset.
  s.Fill(Box(680, 224, 701, 238), late ? Rgb{255, 236, 150} : Rgb{90, 60, 76});
  s.Fill(Trapezoid(690, 208, 224, 2, 15), hills);
  if (late) {
    for (int32_t y = 0; y < 320; ++y) {
      for (int32_t x = 0; x < 690; ++x) {
        // The beam leaves the lamp at (690, 231), rising 0.09 rows and widening by 0.12 per pixel
        // leftwards. At x 190 its centre is row 186 and its half-width 64. Alpha also fades
        // towards the left by x/690.
        const double spread = (690 - x) * 0.12 + 4, off = std::abs(y - (231 - (690 - x) * 0.09));
        if (off < spread) s.Blend(x, y, {255, 240, 190}, 0.3 * (1 - off / spread) * (x / 690.0));
      }
    }
  }
  // The lake mirrors the sky, darker, broken by ripples; the sun's path glitters on it.
  for (int32_t y = horizon + 1; y < 600; ++y) {
    const int32_t depth = y - horizon;
    for (int32_t x = 0; x < 800; ++x) {
      // The ripple grows with depth: at depth 130 it swings 4 pixels either way.
      const int32_t ripple = static_cast<int32_t>(std::lround(4 * std::sin(y * 0.7 + x * 0.02) * (depth + 10) / 140.0));
      const Rgb mirrored = s.Get(std::clamp(x + ripple, 0, 799), std::max(0, horizon - depth));
      // The darkening rises from 0.25 at the horizon to 0.7 at depth 270.
      Rgb water = Lerp(mirrored, late ? Rgb{10, 12, 34} : Rgb{60, 40, 80}, 0.25 + 0.45 * depth / 270.0);
      // A Gaussian band around the sun's x, 20 pixels wide at the horizon and about 181 at the
      // bottom.
      const double path = std::exp(-std::pow((x - sunX) / (20.0 + depth * 0.6), 2));
      // The x/3 term makes glints come in runs of three pixels. The glint chance peaks at 0.35 in
      // the middle of the path.
      const bool glitter = !late && Noise(static_cast<uint32_t>(y * 811 + x / 3)) < 0.35 * path;
      if (glitter) water = Lerp(water, {255, 230, 170}, 0.8);
      s.Put(x, y, water);
    }
  }
  // The pier runs out from the lower left; the two stand at its end, seen against the light.
  const Rgb plank = late ? Rgb{30, 24, 36} : Rgb{70, 44, 46};
  s.Fill([](double x, double y) {
    if (y < 420 || y > 600) return false;
    const double t = (y - 420) / 180.0;
    // The pier's edges run from x 250..400 at row 420 to x 0..340 at the bottom, so it widens
    // towards the viewer.
    return x > 250 - 250 * t && x < 400 - 60 * t;
  }, [&](int32_t, int32_t y) { return (y - 420) % 12 < 2 ? Scaled(plank, 0.6) : plank; });
  for (double post : {0.15, 0.5, 0.9}) {
    // Posts sit along the pier's left edge and grow larger nearer the viewer.
    const double y = 420 + 180 * post, x = 250 - 250 * post;
    s.Fill(Box(x, y, x + 8 + 10 * post, y + 40 + 60 * post), Scaled(plank, 0.7));
  }
  const Rgb body = late ? Rgb{20, 16, 30} : Rgb{48, 30, 44};
  const Rgb rim = late ? Rgb{120, 110, 170} : Rgb{255, 196, 140};
  // The sun is to their right, so the rim is lit on the right.
  PasteSilhouette(s, DrawCharacter(SampleCharacter::Ren, Eyes::Open, Mouth::Closed), 0.4, 256, 250, body, rim, true);
  PasteSilhouette(s, DrawCharacter(SampleCharacter::Mina, Eyes::Open, Mouth::Closed), 0.38, 318, 258, body, rim, true);
  Vignette(s, late ? 0.35 : 0.2);
  return std::move(s.Picture());
}

platform::Picture24 LighthouseEnding(bool near) {
  Sketch s(800, 600);
  s.Picture() = Lighthouse();
  if (near) {
    // Mina is pasted after Ren, so wherever the two overlap she is in front.
    PasteFigure(s, DrawCharacter(SampleCharacter::Ren, Eyes::Open, Mouth::Closed), 300, 170);
    PasteFigure(s, DrawCharacter(SampleCharacter::Mina, Eyes::Closed, Mouth::HalfOpen), 90, 180);
  } else {
    const Rgb body{30, 26, 40}, rim{255, 236, 170};
    // Small silhouettes for the distant view, lit from the right.
    PasteSilhouette(s, DrawCharacter(SampleCharacter::Ren, Eyes::Open, Mouth::Closed), 0.34, 392, 282, body, rim, true);
    PasteSilhouette(s, DrawCharacter(SampleCharacter::Mina, Eyes::Open, Mouth::Closed), 0.32, 444, 290, body, rim, true);
  }
  Vignette(s, near ? 0.3 : 0.22);
  return std::move(s.Picture());
}

platform::Picture24 LakeEnding() {
  Sketch s(800, 600);
  s.Picture() = Lakeside();
  // The boat, dark against the bright water, with its oars; the two as small shapes in it.
  const Rgb hull{60, 44, 40}, rim{236, 226, 210};
  // The rim is on the left side here, and the hull drawn next covers the figures' lower part.
  PasteSilhouette(s, DrawCharacter(SampleCharacter::Ren, Eyes::Open, Mouth::Closed), 0.2, 300, 326, hull, rim, false);
  PasteSilhouette(s, DrawCharacter(SampleCharacter::Mina, Eyes::Open, Mouth::Closed), 0.19, 336, 330, hull, rim, false);
  s.Fill(Trapezoid(350, 400, 420, 80, 60), hull);
  s.Fill(Box(268, 404, 432, 408), Scaled(rim, 0.7));
  // Left oar: a strip 2 pixels either side of a line with slope 0.35 through (250, 398). The next
  // line mirrors it through (450, 398).
  s.Fill([](double x, double y) { return std::abs((y - 398) - (x - 250) * 0.35) < 2 && x > 220 && x < 300; }, hull);
  s.Fill([](double x, double y) { return std::abs((y - 398) + (x - 450) * 0.35) < 2 && x > 400 && x < 480; }, hull);
  // Its wake, widening behind it.
  for (int32_t y = 422; y < 600; ++y) {
    // The wake starts 60 pixels either side of x 350 and spreads 0.9 pixels per row, reaching x
    // 130 and 569 at row 599.
    const double half = 60 + (y - 422) * 0.9;
    for (int32_t side : {-1, 1}) s.Blend(static_cast<int32_t>(350 + side * half), y, {240, 240, 236}, 0.5);
  }
  Vignette(s, 0.18);
  return std::move(s.Picture());
}

platform::Picture24 RainWindow() {
  Sketch s(800, 600);
  // The room's wall in the grey light, darker towards the corners.
  s.Paint([](int32_t x, int32_t y) { return Lerp({92, 98, 112}, {52, 56, 70}, std::hypot(x - 400, y - 260) / 520.0); });
  const int32_t left = 130, top = 56, right = 670, bottom = 460;
  // The view: a grey sky, the hills and the lake blurred by the rain.
  s.Fill(Box(left, top, right, bottom), [&](int32_t x, int32_t y) {
    const double hill = 280 + 14 * std::sin(x / 60.0) + 6 * std::sin(x / 21.0);
    // Three bands from the bottom up: the lake below row 330, the hills between the wavy ridge and
    // 330, and the sky above.
    if (y > 330) return Lerp({120, 134, 150}, {96, 110, 128}, (y - 330) / 130.0);
    if (y > hill) return Lerp({112, 122, 130}, {132, 142, 150}, (y - hill) / 50.0);
    return Lerp({150, 156, 166}, {186, 190, 198}, (y - top) / 230.0);
  });
  for (uint32_t drop = 0; drop < 900; ++drop) {
    const int32_t x = left + static_cast<int32_t>(Noise(drop * 2 + 3) * (right - left));
    const int32_t y = top + static_cast<int32_t>(Noise(drop * 2 + 4) * (bottom - top));
    // Each streak is 14 rows long and drifts 2 pixels right (k/5) as it falls.
    for (int32_t k = 0; k < 14; ++k) s.Blend(x + k / 5, y + k, {230, 236, 244}, 0.25);
  }
  // Drops on the glass: clear beads, darker along their lower edge with a glint at the top,
  // some leaving a trail as they run down.
  for (uint32_t bead = 0; bead < 70; ++bead) {
    // Beads are kept 10 pixels inside the window's edges.
    const int32_t x = left + 10 + static_cast<int32_t>(Noise(bead * 5 + 1) * (right - left - 20));
    const int32_t y = top + 10 + static_cast<int32_t>(Noise(bead * 5 + 2) * (bottom - top - 20));
    const double r = 2 + Noise(bead * 5 + 3) * 3;
    // About 30% of beads leave a trail 30 + 8r rows long above them, fading upwards.
    if (Noise(bead * 5 + 4) > 0.7) {
      for (int32_t k = 0; k < 30 + r * 8; ++k) s.Blend(x, y - k, {214, 222, 232}, 0.3 * (1 - k / (30 + r * 8)));
    }
    for (int32_t j = -5; j <= 5; ++j) {
      for (int32_t i = -5; i <= 5; ++i) {
        const double d = std::hypot(i, j);
        if (d > r) continue;
        // Rows below a third of the radius are the dark lower edge; the rest is the pale body.
        s.Blend(x + i, y + j, j > r / 3 ? Rgb{60, 68, 84} : Rgb{220, 228, 238}, j > r / 3 ? 0.35 : 0.3);
      }
    }
    s.Blend(x - 1, y - 1, {255, 255, 255}, 0.7);
  }
  // The frame and its cross bars, the sill with the cup and a small plant.
  const Rgb frame{226, 224, 218};
  // The frame and bars are drawn after the rain, so they cover any streaks or beads under them.
  // The cross bars sit at x 396..404 and y 250..258.
  for (const auto& bar : {Box(left - 14, top - 14, right + 14, top), Box(left - 14, bottom, right + 14, bottom + 8),
                          Box(left - 14, top, left, bottom), Box(right, top, right + 14, bottom),
                          Box(396, top, 404, bottom), Box(left, 250, right, 258)}) {
    s.Fill(bar, frame);
  }
  s.Fill(Box(90, 468, 710, 492),
         [](int32_t, int32_t y) { return Lerp({236, 232, 224}, {176, 172, 166}, (y - 468) / 24.0); });
  s.Fill(Box(100, 492, 700, 500), {120, 118, 120});
  TeaCup(s, 470, 440, {214, 120, 110});
  s.Fill(Trapezoid(250, 440, 468, 20, 15), {176, 96, 70});
  for (int leaf = 0; leaf < 6; ++leaf) {
    // Angles run from -2.7 to -0.6 radians, all with negative sines, so the six leaves fan out
    // above the pot.
    const double angle = -2.7 + leaf * 0.42;
    s.Fill(Ellipse(250 + std::cos(angle) * 22, 432 + std::sin(angle) * 24, 12, 7),
           Lerp({60, 110, 70}, {96, 150, 90}, leaf / 5.0));
  }
  // The vignette comes last, so it darkens the frame and sill along with the view.
  Vignette(s, 0.3);
  return std::move(s.Picture());
}

}  // namespace lume::tools

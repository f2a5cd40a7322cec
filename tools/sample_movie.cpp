#include "tools/sample_movie.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/gif_writer.h"
#include "tools/sample_dusk.h"
#include "tools/sample_painter.h"

namespace lume::tools {
namespace {

constexpr int32_t Width = 320;
constexpr int32_t Height = 240;
constexpr int32_t Horizon = 150;
constexpr int FrameCount = 50;
constexpr int FadeFrames = 8;
constexpr int Delay = 8;  // hundredths of a second a frame
// The lamp at the top of the tower, where the beam starts.
constexpr double LampX = 236;
constexpr double LampY = 61;

constexpr Colour Light{255, 236, 170};

// Every shade comes in steps (bands of the sky and the water, three strengths of the beam), so a
// frame has few colours and a GIF colour table holds them all.
Colour Sky(int32_t y) { return Mix({6, 8, 32}, {62, 42, 96}, (y / 5 * 5) / static_cast<double>(Horizon)); }
Colour Water(int32_t y) { return Mix({30, 30, 72}, {4, 6, 22}, ((y - Horizon) / 6 * 6) / 90.0); }

double FarShore(int32_t x) { return 139 + 5 * std::sin(x / 41.0) + 3 * std::sin(x / 13.0 + 1.0); }
// The rock the lighthouse stands on rises from the water round the tower.
double RockHeight(int32_t x) { return 14 * std::exp(-std::pow((x - LampX) / 30.0, 2)); }

void DrawSkyAndLand(Painter& p, int frame) {
  for (int32_t y = 0; y < Height; ++y) p.Fill(0, y, Width, 1, y < Horizon ? Sky(y) : Water(y));
  // The stars twinkle: each takes one of three brightnesses, changing every other frame.
  const Colour stars[3] = {{110, 110, 136}, {186, 184, 200}, {250, 246, 232}};
  for (uint32_t i = 0; i < 60; ++i) {
    const int32_t x = static_cast<int32_t>(Hash(i * 2 + 11) % Width);
    const int32_t y = static_cast<int32_t>(Hash(i * 2 + 12) % 118);
    p.Put(x, y, stars[Hash(i * 7 + static_cast<uint32_t>(frame / 2)) % 3]);
  }
  // A waxing moon: a disc with the sky over its left edge.
  for (int32_t y = 24; y < 52; ++y) {
    for (int32_t x = 40; x < 68; ++x) {
      if (std::hypot(x - 54, y - 38) <= 11 && std::hypot(x - 48, y - 35) > 10) p.Put(x, y, {232, 226, 196});
    }
  }
  for (int32_t x = 0; x < Width; ++x) {
    for (int32_t y = static_cast<int32_t>(FarShore(x)); y < Horizon; ++y) p.Put(x, y, {24, 20, 48});
    if (RockHeight(x) >= 1) p.Fill(x, static_cast<int32_t>(Horizon - RockHeight(x)), 1, static_cast<int32_t>(RockHeight(x)) + 3, {12, 10, 26});
  }
}

// The beam turns round the tower twice in the movie. Seen from the shore it sweeps out to one
// side, shortens as it turns towards or away from the lake, and flares when it faces the shore.
double BeamTurn(int frame) { return 2 * std::numbers::pi * frame / 25.0; }

void DrawBeam(Painter& p, int frame) {
  const double across = std::cos(BeamTurn(frame));
  const double length = 300 * std::abs(across);
  for (int32_t y = 0; y < Horizon; ++y) {
    for (int32_t x = 0; x < Width; ++x) {
      const double along = (x - LampX) * (across < 0 ? -1 : 1);
      if (along <= 0 || along > length) continue;
      const double centre = LampY - 0.1 * along;
      if (std::abs(y - centre) > 2 + 0.13 * along) continue;
      const double reach = along / length;
      p.Blend(x, y, Light, reach < 0.3 ? 0.5 : reach < 0.65 ? 0.34 : 0.18);
    }
  }
}

void DrawFlare(Painter& p, int frame) {
  const double across = std::cos(BeamTurn(frame));
  const double facing = std::sin(BeamTurn(frame));
  if (facing <= 0 || std::abs(across) > 0.4) return;
  const double radius = 16 * (1 - std::abs(across) / 0.4);
  for (int32_t y = static_cast<int32_t>(LampY - radius); y <= LampY + radius; ++y) {
    for (int32_t x = static_cast<int32_t>(LampX - radius); x <= LampX + radius; ++x) {
      const double d = std::hypot(x - LampX, y - LampY);
      if (d < radius) p.Blend(x, y, Light, d < radius / 2 ? 0.55 : 0.3);
    }
  }
}

// The lamp's and the moon's light broken on the water: dashes that flicker from frame to frame.
void DrawReflections(Painter& p, int frame) {
  struct Glow {
    double x;
    Colour near, far;
  };
  const Glow glows[2] = {{LampX, {214, 184, 104}, {120, 100, 70}}, {54, {150, 146, 130}, {90, 88, 92}}};
  for (const Glow& glow : glows) {
    for (int32_t y = Horizon + 4; y < Height; y += 3) {
      const uint32_t seed = static_cast<uint32_t>(y * 31 + frame * 7 + static_cast<int>(glow.x));
      if (Hash(seed) % 3 == 0) continue;
      const int32_t half = 1 + (y - Horizon) / 16;
      const int32_t centre = static_cast<int32_t>(glow.x) + static_cast<int32_t>(Hash(seed + 1) % 5) - 2;
      p.Fill(centre - half, y, 2 * half + 1, 1, y < Horizon + 40 ? glow.near : glow.far);
    }
  }
}

void DrawLighthouse(Painter& p) {
  const int32_t top = 68, base = 140;
  for (int32_t y = top; y < base; ++y) {
    const double half = 6 + 4.0 * (y - top) / (base - top);
    const bool white = (y - top) / 14 % 2 == 0;
    for (int32_t x = static_cast<int32_t>(LampX - half); x <= LampX + half; ++x) {
      const bool shaded = x > LampX + half * 0.25;
      p.Put(x, y, white ? (shaded ? Colour{104, 100, 124} : Colour{156, 152, 172})
                        : (shaded ? Colour{72, 24, 38} : Colour{118, 38, 54}));
    }
  }
  p.Fill(static_cast<int32_t>(LampX) - 9, top - 1, 19, 2, {30, 26, 44});
  for (int32_t y = 55; y < top - 1; ++y) {
    for (int32_t x = static_cast<int32_t>(LampX) - 6; x <= LampX + 6; ++x) {
      p.Put(x, y, (x - static_cast<int32_t>(LampX)) % 3 == 0 ? Colour{70, 56, 44} : Light);
    }
  }
  for (int32_t y = 45; y < 55; ++y) {
    const int32_t half = (y - 45) * 8 / 10;
    p.Fill(static_cast<int32_t>(LampX) - half, y, 2 * half + 1, 1, {34, 30, 48});
  }
}

// The movie fades in from black and out to black.
void Fade(Painter& p, int frame) {
  const int level = std::min({frame + 1, FrameCount - frame, FadeFrames});
  if (level == FadeFrames) return;
  platform::Picture24& picture = p.Picture();
  for (uint8_t& byte : picture.bits) byte = static_cast<uint8_t>(byte * level / FadeFrames);
}

platform::Picture24 MovieFrame(int frame) {
  Painter p(Width, Height);
  DrawSkyAndLand(p, frame);
  DrawBeam(p, frame);
  DrawReflections(p, frame);
  DrawLighthouse(p);
  DrawFlare(p, frame);
  Fade(p, frame);
  return std::move(p.Picture());
}

}  // namespace

bool WriteSampleMovie(SampleWriter& writer) {
  std::vector<platform::Picture24> frames;
  for (int frame = 0; frame < FrameCount; ++frame) frames.push_back(MovieFrame(frame));
  std::optional<std::vector<uint8_t>> movie = platform::EncodeGifAnimation(frames, Delay);
  if (!movie) return writer.Refuse("movie/lighthouse.gif", "a frame has more colours than a GIF frame holds");
  if (!writer.Write("movie/lighthouse.gif", *movie)) return false;
  const std::string player = std::string(LUME_SAMPLE_DIR) + "/play.bin";
  std::optional<std::vector<uint8_t>> script = platform::ReadWholeFile(player);
  if (!script) return writer.Refuse("play.bin", "cannot read " + player);
  return writer.WriteProgram("play.bin", *script);
}

}  // namespace lume::tools

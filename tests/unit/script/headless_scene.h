// Scene scripts run by the real program: a scenario assembled as the title script of a fresh
// game folder with a few pictures, run headless, and the `--shot` pictures of the asked ticks
// read back. Also the pictures those scenes draw with.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/tic_format.h"
#include "platform/files.h"
#include "platform/picture_decode.h"
#include "tools/asm_scenario.h"

namespace lume::script::test {

class HeadlessScene {
 public:
  explicit HeadlessScene(const std::string& name)
      : folder_(std::filesystem::temp_directory_path() / ("lume-scene-" + std::to_string(::getpid()) + "-" + name)) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "title");
    std::filesystem::create_directories(folder_ / "data" / "sys");
    std::filesystem::create_directories(folder_ / "sys");
    // The screen is the start-up picture's canvas: a black one.
    platform::Picture24 black;
    black.Allocate(800, 600);
    EXPECT_TRUE(platform::WriteWholeFile((folder_ / "sys" / "main.tic").string(),
                                         gfx::WriteTic(platform::EncodeBitmap(black), gfx::DefaultTicKey)));
  }
  ~HeadlessScene() { std::filesystem::remove_all(folder_); }

  // Writes the canvas as a bitmap file of the game folder.
  void AddPicture(const std::string& name, const gfx::Canvas& canvas) {
    platform::Picture24 picture;
    picture.Allocate(canvas.Width(), canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y) std::memcpy(picture.Row(y), canvas.Row(y), canvas.Width() * 3u);
    ASSERT_TRUE(platform::WriteWholeFile((folder_ / name).string(), platform::EncodeBitmap(picture)));
  }

  // Runs the scenario for `ticks` ticks; the screen after the logic step of each asked tick.
  std::map<uint32_t, gfx::Canvas> Run(const std::string& scenario, uint32_t ticks, const std::vector<uint32_t>& shots) {
    std::map<uint32_t, gfx::Canvas> pictures;
    tools::AsmResult assembled = tools::AssembleScenario(scenario, "scene.txt");
    EXPECT_TRUE(assembled.errors.empty()) << assembled.errors.front();
    std::string failed;
    EXPECT_TRUE(tools::WritePackageFiles((folder_ / "title" / "title").string(), assembled.files, failed)) << failed;
    std::string command = std::string(LUME_BIN_DIR) + "/lume --headless --seed 1 --ticks " + std::to_string(ticks);
    for (uint32_t tick : shots) command += " --shot " + std::to_string(tick) + ":" + ShotFile(tick);
    command += " " + folder_.string() + " > " + (folder_ / "output.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    for (uint32_t tick : shots) {
      auto bytes = platform::ReadWholeFile(ShotFile(tick));
      if (!bytes) {
        ADD_FAILURE() << "no picture of tick " << tick;
        continue;
      }
      platform::PictureDecodeResult decoded = platform::DecodePng(*bytes);
      if (!decoded.picture) {
        ADD_FAILURE() << "tick " << tick << ": " << decoded.reason;
        continue;
      }
      gfx::Canvas& canvas = pictures[tick];
      canvas.Create(decoded.picture->width, decoded.picture->height);
      for (int y = 0; y < canvas.Height(); ++y) std::memcpy(canvas.Row(y), decoded.picture->Row(y), canvas.Width() * 3u);
    }
    return pictures;
  }

 private:
  std::string ShotFile(uint32_t tick) const { return (folder_ / ("shot" + std::to_string(tick) + ".png")).string(); }
  std::filesystem::path folder_;
};

// The pictures of the scene scripts. Both backgrounds have edges everywhere, so a picture that
// lands a pixel off shows.
inline void PutPixel(gfx::Canvas& canvas, int x, int y, int blue, int green, int red) {
  uint8_t* p = canvas.Row(y) + x * 3;
  p[0] = static_cast<uint8_t>(blue);
  p[1] = static_cast<uint8_t>(green);
  p[2] = static_cast<uint8_t>(red);
}

// Diagonal bands of eight colours, 40 pixels wide, with a dark line every 100 pixels.
inline gfx::Canvas BandsPicture() {
  static const int palette[8][3] = {{60, 40, 200}, {90, 160, 230}, {120, 200, 120}, {200, 180, 60},
                                    {220, 110, 70}, {170, 60, 140}, {80, 80, 80},   {230, 230, 230}};
  gfx::Canvas canvas;
  canvas.Create(800, 600);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      const int* c = palette[((x + y) / 40) % 8];
      bool line = x % 100 == 0 || y % 100 == 0;
      PutPixel(canvas, x, y, line ? c[0] / 3 : c[0], line ? c[1] / 3 : c[1], line ? c[2] / 3 : c[2]);
    }
  }
  return canvas;
}

// Rings around the middle, 30 pixels apart, over a gradient from left to right.
inline gfx::Canvas RingsPicture() {
  gfx::Canvas canvas;
  canvas.Create(800, 600);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      int ring = static_cast<int>(std::hypot(x - 400, y - 300)) / 30;
      int shade = x * 200 / 800;
      if (ring % 2) {
        PutPixel(canvas, x, y, 40 + shade / 2, 90 + ring * 7, 220 - shade / 3);
      } else {
        PutPixel(canvas, x, y, 230 - shade / 2, 200 - ring * 5, 80 + shade / 4);
      }
    }
  }
  return canvas;
}

// A figure 120 x 160 on the green key: a head, a body and a scarf.
inline gfx::Canvas FigurePicture() {
  gfx::Canvas canvas;
  canvas.Create(120, 160);
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 120; ++x) {
      PutPixel(canvas, x, y, 0, 255, 0);
      if (std::hypot(x - 60, y - 35) < 28) PutPixel(canvas, x, y, 170, 200, 250);
      int half = 20 + (y - 65) / 3;
      if (y >= 65 && std::abs(x - 60) < half) PutPixel(canvas, x, y, 150, 70, 60 + y / 2);
      if (y >= 62 && y < 72 && std::abs(x - 60) < 30) PutPixel(canvas, x, y, 40, 40, 220);
    }
  }
  return canvas;
}

}  // namespace lume::script::test

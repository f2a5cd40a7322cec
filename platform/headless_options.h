// What the headless runner is asked to do (the `--headless` command line).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lume::platform {

struct ShotRequest {
  uint32_t tick = 0;
  std::string file;
};

// The picture that `--shot` writes: bottom-up blue-green-red rows, as a canvas holds them.
struct FrameView {
  const uint8_t* bits = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

struct HeadlessOptions {
  std::optional<uint32_t> ticks;  // stop after this many ticks
  std::string eventsFile;
  std::vector<ShotRequest> shots;
  std::string traceFile;
  std::optional<uint32_t> seed;
  std::string audioOut;
  std::function<FrameView()> frameSource;  // set by the game before the first tick
};

}  // namespace lume::platform

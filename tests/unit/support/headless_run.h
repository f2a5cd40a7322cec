// Running the built `lume` headless on a game folder of a test's own: a copy of the sample game
// (its pictures, sheets and sounds) whose scripts, configuration and files the test replaces,
// played with scripted events; the `--shot` pictures are read back as canvases, and what it mixed
// (`--audio-out`) as samples.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "platform/files.h"
#include "platform/picture_decode.h"
#include "save/config_file.h"
#include "tools/asm_scenario.h"

namespace lume::testing {

// A rectangle of the 800 x 600 picture.
struct Area {
  int x, y, w, h;
};
inline constexpr Area WholePicture{0, 0, 800, 600};

class HeadlessGame {
 public:
  // Builds the sample game afresh into the build folder's test-scratch/NAME (each test names its
  // own: ctest runs tests side by side).
  ::testing::AssertionResult Build(const std::string& name) {
    folder_ = (std::filesystem::path(LUME_BIN_DIR) / ".." / "test-scratch" / name).lexically_normal();
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    const std::string command = Quoted(std::string(LUME_BIN_DIR) + "/lume-tool") + " sample " + Quoted(folder_.string());
    if (std::system(command.c_str()) != 0) return ::testing::AssertionFailure() << "failed: " << command;
    return ::testing::AssertionSuccess();
  }

  // Assembles the scenario text into the package STEM ("title/title" or "game/game").
  ::testing::AssertionResult WritePackage(const std::string& stem, const std::string& program) {
    tools::AsmResult assembled = tools::AssembleScenario(program, stem + ".txt");
    if (!assembled.errors.empty()) return ::testing::AssertionFailure() << assembled.errors.front();
    std::string failed;
    if (!tools::WritePackageFiles((folder_ / stem).string(), assembled.files, failed)) {
      return ::testing::AssertionFailure() << "cannot write " << failed;
    }
    return ::testing::AssertionSuccess();
  }

  // The sample game whose title script only ends, so that New game plays `story` as the game
  // package, with text speed 3 (a page shows whole at once).
  ::testing::AssertionResult BuildWithStory(const std::string& name, const std::string& story) {
    if (::testing::AssertionResult built = Build(name); !built) return built;
    if (::testing::AssertionResult title = WritePackage("title/title", "  End\n"); !title) return title;
    if (::testing::AssertionResult game = WritePackage("game/game", story); !game) return game;
    save::ConfigTable config{};
    config[0] = 3;
    return WriteConfig(config);
  }

  ::testing::AssertionResult WriteConfig(const save::ConfigTable& config) {
    return WriteFile("data/sys/sys.dat", save::WriteConfigTable(config));
  }

  // Writes a file of the game folder (NAME relative to it, with slashes).
  ::testing::AssertionResult WriteFile(const std::string& name, std::span<const uint8_t> bytes) {
    if (!platform::WriteWholeFile((folder_ / name).string(), bytes)) {
      return ::testing::AssertionFailure() << "cannot write " << (folder_ / name);
    }
    return ::testing::AssertionSuccess();
  }

  // Plays TICKS ticks with seed 1 and the events ("TICK VERB ARGS"), taking a shot after each
  // of the shot ticks; then `Trace()`, `State()` and `Shot()` tell what happened.
  ::testing::AssertionResult Run(int ticks, const std::vector<std::string>& events, const std::vector<int>& shotTicks) {
    std::string eventsText;
    for (const std::string& event : events) eventsText += event + "\n";
    ::testing::AssertionResult written = WriteFile(
        "events.txt", std::span(reinterpret_cast<const uint8_t*>(eventsText.data()), eventsText.size()));
    if (!written) return written;
    std::string command = Quoted(std::string(LUME_BIN_DIR) + "/lume") + " --headless --seed 1 --ticks " +
                          std::to_string(ticks) + " --events " + Quoted((folder_ / "events.txt").string()) +
                          " --trace " + Quoted((folder_ / "trace.jsonl").string()) + " --state " +
                          Quoted((folder_ / "state.json").string());
    for (int tick : shotTicks) command += " --shot " + std::to_string(tick) + ":" + Quoted(ShotPath(tick));
    if (recordAudio_) command += " --audio-out " + Quoted((folder_ / "audio.wav").string());
    command += " " + Quoted(folder_.string());
    if (std::system(command.c_str()) != 0) return ::testing::AssertionFailure() << "failed: " << command;
    return ::testing::AssertionSuccess();
  }

  // From the next `Run` on, what the program mixes is recorded; `Audio()` reads it back.
  void RecordAudio() { recordAudio_ = true; }

  // The recorded samples (left, right interleaved); nothing when the recording is missing or not
  // the 16-bit stereo 44100 Hz WAVE the program writes.
  std::optional<std::vector<int16_t>> Audio() const {
    std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFile((folder_ / "audio.wav").string());
    if (!bytes || bytes->size() < 44) return std::nullopt;
    const uint8_t* b = bytes->data();
    auto little = [b](size_t at, int size) {
      uint32_t value = 0;
      for (int i = size - 1; i >= 0; --i) value = value << 8 | b[at + static_cast<size_t>(i)];
      return value;
    };
    if (std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVEfmt ", 8) != 0 || little(20, 2) != 1 ||
        little(22, 2) != 2 || little(24, 4) != 44100 || little(34, 2) != 16 || std::memcmp(b + 36, "data", 4) != 0 ||
        little(40, 4) != bytes->size() - 44) {
      return std::nullopt;
    }
    std::vector<int16_t> samples((bytes->size() - 44) / 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(little(44 + 2 * i, 2));
    return samples;
  }

  std::string Trace() const { return ReadText("trace.jsonl"); }
  std::string State() const { return ReadText("state.json"); }

  // The area of the shot of TICK as a canvas; an empty canvas when there is no such shot.
  gfx::Canvas Shot(int tick, Area area) const {
    gfx::Canvas canvas;
    std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFile(ShotPath(tick));
    if (!bytes) return canvas;
    std::optional<platform::Picture24> picture = platform::DecodePng(*bytes).picture;
    if (!picture) return canvas;
    canvas.Create(area.w, area.h);
    for (int y = 0; y < area.h; ++y) {
      std::memcpy(canvas.Row(y), picture->Row(area.y + y) + area.x * 3, static_cast<size_t>(area.w) * 3);
    }
    return canvas;
  }

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  static std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
  std::string ShotPath(int tick) const { return (folder_ / ("shot" + std::to_string(tick) + ".png")).string(); }
  std::string ReadText(const std::string& name) const {
    std::ifstream in(folder_ / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder_;
  bool recordAudio_ = false;
};

// True when the two canvases have the same size and pixels.
inline bool SamePixels(const gfx::Canvas& a, const gfx::Canvas& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height() || !a.HoldsPicture() || !b.HoldsPicture()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    if (std::memcmp(a.Row(y), b.Row(y), static_cast<size_t>(a.Width()) * 3) != 0) return false;
  }
  return true;
}

// The samples of a recording (left, right interleaved) mixed during TICK, the first tick being
// 1: the sound runs in ticks of 33 ms, 14553 frames every ten ticks, and the samples of a tick are
// mixed as it begins, before its logic step. Empty past the recording's end.
inline std::span<const int16_t> SamplesOfTick(const std::vector<int16_t>& samples, int tick) {
  auto framesAfter = [](int64_t ticks) { return static_cast<size_t>(ticks * 14553 / 10); };
  const size_t first = framesAfter(tick - 1) * 2, end = framesAfter(tick) * 2;
  if (tick < 1 || end > samples.size()) return {};
  return std::span<const int16_t>(samples).subspan(first, end - first);
}

}  // namespace lume::testing

// Saving and loading a game on the main thread: SaveGame with its flushes (file and folder) and
// RestoreGame (the file, the game package, the background and the parts sheet), each in a game
// folder on the disk (the temp folder) and, when the machine has one, in memory (/dev/shm),
// which separates the flush from the work. MemcpySaveGameBytes copies a save game's 3,036,668
// bytes in the same run as the baseline. The counters give the wall time per call in
// milliseconds ("ms"), as a share of the 33 ms tick ("ticks") and as a multiple of that copy
// ("memcpys").
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/core.h"
#include "gfx/canvas.h"
#include "gfx/tim_format.h"
#include "platform/files.h"
#include "platform/headless_options.h"
#include "platform/platform.h"
#include "save/save_game.h"
#include "script/package.h"
#include "script/scene.h"
#include "script/script.h"

namespace lume::save {
namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<uint8_t>;

constexpr int32_t Slot = 7;
constexpr double TickMilliseconds = 33.0;

void Randomise(gfx::Canvas& canvas, uint32_t seed) {
  std::mt19937 random(seed);
  for (int32_t i = 0; i < canvas.stride * canvas.Height(); ++i) canvas.Bits()[i] = static_cast<uint8_t>(random());
}

Bytes RandomBytes(size_t size, uint32_t seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
  return bytes;
}

// Milliseconds of one copy of a save game's bytes, the mean of many.
double MemcpyMilliseconds() {
  static const double milliseconds = [] {
    Bytes from = RandomBytes(SaveGameFileSize, 1), to(SaveGameFileSize);
    constexpr int Copies = 200;
    const auto start = Clock::now();
    for (int i = 0; i < Copies; ++i) {
      std::memcpy(to.data(), from.data(), to.size());
      benchmark::DoNotOptimize(to.data());
      benchmark::ClobberMemory();
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / Copies;
  }();
  return milliseconds;
}

void Report(benchmark::State& state, Clock::duration spent) {
  const double ms = std::chrono::duration<double, std::milli>(spent).count() / static_cast<double>(state.iterations());
  state.counters["ms"] = ms;
  state.counters["ticks"] = ms / TickMilliseconds;
  state.counters["memcpys"] = ms / MemcpyMilliseconds();
}

// A game folder below `base` as a running game has it: the slot's and the system folders, a game
// package of a full game's size, an 800 x 600 background and the parts sheet; the running state
// has both screen pictures, every switch and the background's layer set, and a save of it in the
// slot. Removed with its files.
class GameOnDisk {
 public:
  explicit GameOnDisk(const std::filesystem::path& base)
      : folder_(base / ("lume-bench-save-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder_);
    for (const char* sub : {"data/d07", "data/sys", "bg", "sys"}) std::filesystem::create_directories(folder_ / sub);
    Write("sin.dat", {'g', 'a', 'm', 'e', '\r', '\n'});
    Write("game.sd", RandomBytes(2'000'000, 2));
    Write("game.sw", Bytes(script::SwitchFileSize));
    Write("game.lb", Bytes(script::LabelFileSize));
    gfx::Canvas picture;
    picture.Create(800, 600);
    Randomise(picture, 3);
    Write("bg/room.tim", gfx::WriteTim(picture, 0x1234));
    Write("sys/ad_flame.tim", gfx::WriteTim(picture, 0x5678));

    app::ResetGameState();
    core::Shell.ProgramFolder = folder_.string() + "/";
    static const bool backend = [] {
      std::string error;
      return platform::UseHeadlessBackend(platform::HeadlessOptions{}, error);
    }();
    if (!backend) std::abort();
    gfx::MainCanvas().Create(800, 600);
    for (int i = 0; i < gfx::ScreenCanvasCount; ++i) gfx::ScreenCanvas(i).Create(800, 600);
    Randomise(gfx::ScreenCanvas(3), 4);
    Randomise(gfx::ScreenCanvas(4), 5);
    for (size_t i = 0; i < script::Interpreter.Switches.size(); ++i) script::Interpreter.Switches[i] = int32_t(i * 7);
    std::memcpy(script::Scene.LayerFileNames[0].data(), "bg\\room.tim", 12);
    if (!SaveGame(Slot)) std::abort();
  }
  ~GameOnDisk() {
    gfx::DestroyCanvasSet();
    std::filesystem::remove_all(folder_);
  }

 private:
  void Write(const std::string& name, const Bytes& bytes) {
    if (!platform::WriteWholeFile((folder_ / name).string(), bytes)) std::abort();
  }
  std::filesystem::path folder_;
};

std::filesystem::path Base(bool memory) {
  return memory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
}

bool Skipped(benchmark::State& state, bool memory) {
  if (!memory || std::filesystem::is_directory("/dev/shm")) return false;
  state.SkipWithError("no /dev/shm on this machine");
  return true;
}

void Save(benchmark::State& state, bool memory) {
  if (Skipped(state, memory)) return;
  GameOnDisk game(Base(memory));
  Clock::duration spent{};
  for (auto _ : state) {
    const auto start = Clock::now();
    const bool saved = SaveGame(Slot);
    spent += Clock::now() - start;
    if (!saved) state.SkipWithError("the save failed");
  }
  Report(state, spent);
}
BENCHMARK_CAPTURE(Save, Disk, false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Save, Memory, true)->UseRealTime()->Unit(benchmark::kMillisecond);

void Restore(benchmark::State& state, bool memory) {
  if (Skipped(state, memory)) return;
  GameOnDisk game(Base(memory));
  Clock::duration spent{};
  for (auto _ : state) {
    const auto start = Clock::now();
    const bool restored = RestoreGame(Slot);
    spent += Clock::now() - start;
    if (!restored) state.SkipWithError("the restore failed");
  }
  Report(state, spent);
}
BENCHMARK_CAPTURE(Restore, Disk, false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Restore, Memory, true)->UseRealTime()->Unit(benchmark::kMillisecond);

void MemcpySaveGameBytes(benchmark::State& state) {
  Bytes from = RandomBytes(SaveGameFileSize, 1), to(SaveGameFileSize);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(SaveGameFileSize));
}
BENCHMARK(MemcpySaveGameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lume::save

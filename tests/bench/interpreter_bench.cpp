// The interpreter's throughput on a loop of switch arithmetic and conditional jumps (the time
// per instruction), and loading a package against reading its files with one read each.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/core.h"
#include "platform/files.h"
#include "script/script.h"
#include "tests/unit/script/bytecode_builder.h"

namespace lume::script {
namespace {

using test::Code;

// loop: five instructions an iteration, all in one frame.
//   SwAdd $0, 1 / SwCalc $1, 2, $0 / SwSub $2, 1 / SkipIf $0 < N / Goto end / Goto loop
void InterpreterLoop(benchmark::State& state) {
  const auto iterations = static_cast<int32_t>(state.range(0));
  Code code;
  code.Op(0x1B).Int(0).Imm(1);
  code.Op(0x3D).Int(1).Int(2).Sw(0);
  code.Op(0x1C).Int(2).Imm(1);
  code.Op(0x0C).Sw(0).Imm(0x14).Imm(iterations).Byte(2).Int(0);
  uint32_t end = static_cast<uint32_t>(code.bytes.size()) + 10;
  code.Op(0x31).Int(static_cast<int32_t>(end));
  code.Op(0x31).Int(0);
  code.Op(0x7E);
  core::Ticks.reset();
  std::memcpy(Package.Code.data(), code.bytes.data(), code.bytes.size());
  int64_t instructions = 0;
  for (auto _ : state) {
    Interpreter.reset();
    Interpreter.InstructionBudget = UINT32_MAX;
    int result = RunScriptFrame();
    benchmark::DoNotOptimize(result);
    instructions += 5 * static_cast<int64_t>(iterations) + 1;
  }
  state.SetItemsProcessed(instructions);
  // Seconds per instruction (printed with an SI prefix: 4.8n is 4.8 ns).
  state.counters["per_instruction"] =
      benchmark::Counter(static_cast<double>(instructions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(InterpreterLoop)->Arg(1'000'000);

// A package of a game's size: 2 MB of code, every switch, every label.
struct PackageOnDisk {
  PackageOnDisk() {
    folder = std::filesystem::temp_directory_path() / ("lume-bench-package-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto write = [&](const char* extension, size_t size) {
      std::vector<uint8_t> bytes(size);
      for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 131);
      if (!platform::WriteWholeFile((folder / (std::string("p") + extension)).string(), bytes)) std::abort();
    };
    write(".sd", 2'000'000);
    write(".sw", SwitchFileSize);
    write(".lb", LabelFileSize);
    core::Shell.ProgramFolder = folder.string() + "/";
  }
  ~PackageOnDisk() { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

void LoadPackageFiles(benchmark::State& state) {
  PackageOnDisk disk;
  for (auto _ : state) {
    LoadPackage("p");
    benchmark::DoNotOptimize(Package.Code[0]);
  }
}
BENCHMARK(LoadPackageFiles);

// The floor: open, one read into the same table and close, for each file.
void ReadFilesOneReadEach(benchmark::State& state) {
  PackageOnDisk disk;
  struct File {
    std::string path;
    void* table;
    size_t size;
  };
  const File files[] = {{(disk.folder / "p.sd").string(), Package.Code.data(), CodeSize},
                        {(disk.folder / "p.sw").string(), Interpreter.Switches.data(), SwitchFileSize},
                        {(disk.folder / "p.lb").string(), Package.Labels.data(), LabelFileSize}};
  for (auto _ : state) {
    for (const File& file : files) {
      int fd = ::open(file.path.c_str(), O_RDONLY);
      benchmark::DoNotOptimize(::read(fd, file.table, file.size));
      ::close(fd);
    }
    benchmark::DoNotOptimize(Package.Code[0]);
  }
}
BENCHMARK(ReadFilesOneReadEach);

}  // namespace
}  // namespace lume::script

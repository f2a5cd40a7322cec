// Shared set-up for the script tests: fresh tables, the headless backend with a trace file (so
// message boxes can be checked), and a small builder of bytecode.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/core.h"
#include "platform/files.h"
#include "platform/headless_options.h"
#include "platform/platform.h"
#include "platform/trace_sink.h"
#include "save/save.h"
#include "script/script.h"
#include "tests/unit/script/bytecode_builder.h"

namespace lume::script::test {

class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::ResetGameState();
    core::SetGameRandomSeed(12345);
    folder_ = std::filesystem::temp_directory_path() /
              ("lume-script-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    core::Shell.ProgramFolder = folder_.string() + "/";
    platform::HeadlessOptions options;
    options.traceFile = (folder_ / "trace.jsonl").string();
    std::string error;
    ASSERT_TRUE(platform::UseHeadlessBackend(options, error)) << error;
    ASSERT_EQ(platform::CreateMainWindow(platform::WindowLayout{}, core::Shell.ProgramFolder),
              platform::CreateWindowResult::Created);
  }

  void TearDown() override {
    platform::ShutdownBackend();
    std::filesystem::remove_all(folder_);
  }

  // Puts `code` at offset 0 of the code image and the instruction pointer there.
  void Load(const Code& code) {
    std::memcpy(Package.Code.data(), code.bytes.data(), code.bytes.size());
    Interpreter.Ip = 0;
  }

  // Runs frames until the script ends (or `limit` frames), returning the frames run.
  int RunUntilEnd(int limit = 100) {
    for (int frame = 1; frame <= limit; ++frame) {
      if (!RunScriptFrame()) return frame;
    }
    return limit;
  }

  std::string Trace() {
    platform::CloseTrace();
    auto bytes = platform::ReadWholeFile((folder_ / "trace.jsonl").string());
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  }

  void WriteGameFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(platform::WriteWholeFile((folder_ / name).string(), bytes));
  }

  std::filesystem::path folder_;
};

}  // namespace lume::script::test

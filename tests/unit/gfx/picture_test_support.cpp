/*
 * Sets up one scratch game folder per test under the build tree and runs the headless backend
 * against it with a JSON-lines trace file. `Boxes` later stops the backend and picks the message
 * box lines out of that trace. SetUp must run before any game file is written or loaded, and
 * TearDown shuts the backend down only when `Boxes` has not already done so.
 */
#include "picture_test_support.h"

#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "core/core.h"
#include "gfx/tic_format.h"
#include "platform/headless_options.h"
#include "platform/platform.h"

namespace lume::gfx::testing {

std::string ScratchFolder(const std::string& name) {
  std::filesystem::path folder = std::filesystem::path(LUME_BIN_DIR) / ".." / "test-scratch" / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The trailing '/' lets callers append a relative name directly, as `folder_ + name` does.
  return std::filesystem::canonical(folder).string() + "/";
}

void GameFolderTest::SetUp() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  folder_ = ScratchFolder(std::string(info->test_suite_name()) + "." + info->name());
  tracePath_ = folder_ + "trace.jsonl";
  app::ResetGameState();
  core::Shell.ProgramFolder = folder_;
  platform::HeadlessOptions options;
  options.traceFile = tracePath_;
  std::string error;
  ASSERT_TRUE(platform::UseHeadlessBackend(options, error)) << error;
  ASSERT_EQ(platform::CreateMainWindow(platform::WindowLayout{}, folder_), platform::CreateWindowResult::Created);
}

void GameFolderTest::TearDown() {
  // Resetting `TicKey` keeps a key recovered by one test from reaching the next.
  if (!traceClosed_) platform::ShutdownBackend();
  TicKey.reset();
}

void GameFolderTest::WriteGameFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::filesystem::path path = folder_ + name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> GameFolderTest::Boxes() {
  // Shutting the backend down first closes the trace, so every box shown so far is in the file
  // before it is read.
  platform::ShutdownBackend();
  traceClosed_ = true;
  std::vector<std::string> boxes;
  std::ifstream in(tracePath_);
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"kind\":\"messagebox\"") != std::string::npos) boxes.push_back(line);
  }
  return boxes;
}

}  // namespace lume::gfx::testing

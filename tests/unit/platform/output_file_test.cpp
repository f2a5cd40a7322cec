// The outputs the command line asks for are written into folders that do not exist yet, each
// writer alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/files.h"
#include "platform/output_file.h"
#include "platform/png_writer.h"
#include "platform/trace_sink.h"

namespace lume::platform {
namespace {

TEST(OutputFileTest, EveryWriterMakesTheMissingFolders) {
  std::filesystem::path root = std::filesystem::temp_directory_path() / "lume-output-file-test";
  std::filesystem::remove_all(root);
  const std::string base = (root / "a" / "b").string() + "/";

  ASSERT_TRUE(OpenTrace(base + "trace.jsonl"));
  CloseTrace();
  std::vector<uint8_t> pixels(3 * 2 * 2, 0x80);
  EXPECT_TRUE(WritePng(base + "shots/1.png", FrameView{pixels.data(), 2, 2, 6}));
  EXPECT_TRUE(WriteWholeFile(base + "state/state.json", std::vector<uint8_t>{'{', '}'}).written);
  std::FILE* file = OpenOutputFile(base + "audio/out.wav");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  for (const char* name : {"trace.jsonl", "shots/1.png", "state/state.json", "audio/out.wav"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(base + name)) << name;
  }

  // A path whose folder cannot be made is refused, not half-written.
  EXPECT_EQ(OpenOutputFile(base + "trace.jsonl/inside"), nullptr);
  EXPECT_FALSE(OpenTrace(base + "trace.jsonl/inside"));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace lume::platform

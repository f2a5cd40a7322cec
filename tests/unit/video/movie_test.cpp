// The movie command on the headless backend: the player is really started (a stand-in script
// that writes down its arguments) and waited for; the window's full-screen state is left and
// taken again; a missing player and a name too long for the command line are no-ops.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app.h"
#include "core/core.h"
#include "platform/files.h"
#include "platform/headless_options.h"
#include "platform/platform.h"
#include "platform/trace_sink.h"
#include "save/save.h"
#include "video/video.h"

namespace lume::video {
namespace {

class MovieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::ResetGameState();
    folder_ = std::filesystem::temp_directory_path() /
              ("lume-movie-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "empty");
    core::Shell.ProgramFolder = folder_.string() + "/";
    platform::HeadlessOptions options;
    options.traceFile = (folder_ / "trace.jsonl").string();
    std::string error;
    ASSERT_TRUE(platform::UseHeadlessBackend(options, error)) << error;
    ASSERT_EQ(platform::CreateMainWindow(platform::WindowLayout{}, core::Shell.ProgramFolder),
              platform::CreateWindowResult::Created);
    const char* path = std::getenv("PATH");
    path_ = path ? path : "";
  }

  void TearDown() override {
    ::setenv("PATH", path_.c_str(), 1);
    platform::ShutdownBackend();
    std::filesystem::remove_all(folder_);
  }

  // The stand-in player in the game folder: writes its arguments to "arguments.txt", one a line
  // in brackets, then runs `then`.
  void WritePlayer(const std::string& then = "") {
    std::ofstream(folder_ / "play.bin") << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '"
                                        << (folder_ / "arguments.txt").string() << "'\n" << then << "\n";
    std::filesystem::permissions(folder_ / "play.bin", std::filesystem::perms::owner_all);
  }

  std::string Arguments() const { return Read(folder_ / "arguments.txt"); }

  std::string Trace() {
    platform::CloseTrace();
    return Read(folder_ / "trace.jsonl");
  }

  // PATH without any player, so only the game folder could have one.
  void HidePlayersOnPath() { ::setenv("PATH", (folder_ / "empty").c_str(), 1); }

  void StartInFullScreen() {
    save::System.ConfigValues[save::ConfigFullScreen] = 1;
    core::ApplyFullScreenSetting(1);
    ASSERT_TRUE(platform::IsFullScreen());
  }

  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder_;
  std::string path_;
};

TEST_F(MovieTest, TheArgumentReachesThePlayerAsItsWordsWithoutAShell) {
  WritePlayer("exit 3");
  // A Shift-JIS argument: "ソ" ends in the byte of a backslash, which must not escape the quote.
  std::string argument = *platform::EncodeShiftJis(
      R"("my movie.gif" --title "say \"hi\"" "ソ" 動画\op.gif $(touch hacked);touch hacked)");
  EXPECT_EQ(PlayMovie(argument), 1);
  EXPECT_EQ(Arguments(),
            "[my movie.gif]\n[--title]\n[say \"hi\"]\n[ソ]\n[動画\\op.gif]\n[$(touch]\n[hacked);touch]\n[hacked]\n");
  EXPECT_FALSE(std::filesystem::exists("hacked"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "hacked"));
  std::string trace = Trace();
  EXPECT_NE(trace.find(R"("kind":"spawn","program":")" + (folder_ / "play.bin").string() +
                       R"(","arguments":["my movie.gif","--title","say \"hi\"","ソ","動画\\op.gif")"),
            std::string::npos)
      << trace;
  // The player's exit status is traced and not looked at.
  EXPECT_NE(trace.find(R"("kind":"exit","program":")" + (folder_ / "play.bin").string() + R"(","status":3})"),
            std::string::npos)
      << trace;
}

TEST_F(MovieTest, FullScreenIsTakenAgainAfterThePlayerOrWhenThereIsNone) {
  StartInFullScreen();
  WritePlayer();
  EXPECT_EQ(PlayMovie("a.gif"), 1);
  EXPECT_EQ(core::Shell.FullScreenState, 1);
  EXPECT_TRUE(platform::IsFullScreen());

  std::filesystem::remove(folder_ / "play.bin");
  HidePlayersOnPath();
  EXPECT_EQ(PlayMovie("a.gif"), 0);
  EXPECT_EQ(core::Shell.FullScreenState, 1);
  EXPECT_TRUE(platform::IsFullScreen());
  EXPECT_NE(Trace().find(R"("kind":"spawn","program":"play.bin","arguments":["a.gif"],"reason":"not found)"),
            std::string::npos);
}

TEST_F(MovieTest, ANameLongerThanTheCommandLineHoldsIsRefused) {
  StartInFullScreen();
  WritePlayer();
  const std::string longest(MaxMovieArgument, 'm');
  EXPECT_EQ(PlayMovie(longest), 1);
  EXPECT_EQ(Arguments(), "[" + longest + "]\n");

  std::filesystem::remove(folder_ / "arguments.txt");
  EXPECT_EQ(PlayMovie(longest + "m"), 0);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "arguments.txt"));
  EXPECT_EQ(core::Shell.FullScreenState, 1);
  EXPECT_TRUE(platform::IsFullScreen());
  std::string trace = Trace();
  EXPECT_NE(trace.find(R"("kind":"movie","argument":")" + longest + R"(m","refused")"), std::string::npos);
  EXPECT_EQ(trace.find("\"kind\":\"spawn\"", trace.find("\"refused\"")), std::string::npos);
}

TEST_F(MovieTest, TheTickRunsWhileThePlayerDoes) {
  WritePlayer("sleep 1");
  core::Ticks.TimerId = platform::StartTicker(33, app::FrameTick);
  core::Ticks.WaitCountdown = 10;
  EXPECT_EQ(PlayMovie("a.gif"), 1);
  // A second of real time is about 30 ticks.
  EXPECT_GE(core::Ticks.TickCounter.load(), 25u);
  EXPECT_EQ(core::Ticks.WaitCountdown.load(), 0);
  EXPECT_EQ(core::Ticks.TickPending.load(), 1);
}

}  // namespace
}  // namespace lume::video

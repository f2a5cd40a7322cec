// One copy per game folder: a second copy raises the first, and a holder of the lock that does
// not answer (stopped, or an orphan that outlived a killed copy) does not keep the game from
// starting.
#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace lume::platform {
namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/lume-instance-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    if (old) oldRuntime_ = old;
    hadRuntime_ = old != nullptr;
    setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  }
  void TearDown() override {
    if (hadRuntime_) {
      setenv("XDG_RUNTIME_DIR", oldRuntime_.c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
    std::filesystem::remove_all(folder_);
  }
  // The lock file the copies of `key` take.
  std::string LockPath(const std::string& key) {
    SingleInstance probe;
    EXPECT_EQ(probe.Acquire(key), SingleInstance::Claim::First);
    probe.Release();
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      if (entry.path().extension() == ".lock") return entry.path();
    }
    return {};
  }
  static bool RaiseWaits(SingleInstance& instance) {
    pollfd entry{instance.ListenFd(), POLLIN, 0};
    return ::poll(&entry, 1, 1000) == 1 && instance.RaiseRequested();
  }

  std::string folder_;
  std::string oldRuntime_;
  bool hadRuntime_ = false;
};

TEST_F(SingleInstanceTest, SecondCopyRaisesTheFirstEvenWhileItsMainThreadIsBusy) {
  SingleInstance first;
  ASSERT_EQ(first.Acquire("game"), SingleInstance::Claim::First);
  // Nobody calls RaiseRequested while the second copy waits: the answer comes all the same.
  SingleInstance second;
  EXPECT_EQ(second.Acquire("game"), SingleInstance::Claim::OtherRaised);
  EXPECT_TRUE(RaiseWaits(first));
  EXPECT_FALSE(first.RaiseRequested()) << "one request raises once";

  SingleInstance other;
  EXPECT_EQ(other.Acquire("another game"), SingleInstance::Claim::First);

  first.Release();
  SingleInstance after;
  EXPECT_EQ(after.Acquire("game"), SingleInstance::Claim::First) << "a released lock is free again";
}

TEST_F(SingleInstanceTest, StuckHolderIsReportedAndTheCopyStartsAndAnswersLaterCopies) {
  const std::string lockPath = LockPath("game");
  ASSERT_FALSE(lockPath.empty());
  // A holder of the lock with nobody listening, as an orphan of a killed copy leaves it.
  int stuck = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(stuck, 0);
  ASSERT_EQ(::flock(stuck, LOCK_EX | LOCK_NB), 0);

  SingleInstance copy;
  testing::internal::CaptureStderr();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(copy.Acquire("game"), SingleInstance::Claim::First);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_NE(testing::internal::GetCapturedStderr().find("did not answer"), std::string::npos);
  EXPECT_LT(waited, std::chrono::seconds(3));

  SingleInstance later;
  EXPECT_EQ(later.Acquire("game"), SingleInstance::Claim::OtherRaised) << "the copy took the socket over";
  EXPECT_TRUE(RaiseWaits(copy));
  ::close(stuck);
}

}  // namespace
}  // namespace lume::platform

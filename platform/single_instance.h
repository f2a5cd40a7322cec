// One running copy per game folder. The first copy holds a lock in the user's runtime folder
// and listens on a Unix socket beside it; a second copy finds the lock taken, asks the first to
// raise its window and ends.
#pragma once

#include <string>

namespace lume::platform {

class SingleInstance {
 public:
  enum class Claim { First, OtherRaised, Unavailable };

  // Takes the lock for `key`, or asks the holder to raise its window.
  Claim Acquire(const std::string& key);
  // True once for every raise request that reached this copy since the last call.
  bool RaiseRequested();
  // Readable when a raise request waits; -1 when there is no listener.
  int ListenFd() const { return listenFd_; }
  void Release();
  ~SingleInstance() { Release(); }

 private:
  int lockFd_ = -1;
  int listenFd_ = -1;
  std::string socketPath_;
};

}  // namespace lume::platform

// One running copy per game folder. The first copy holds a lock in the user's runtime folder
// and listens on a Unix socket beside it; a second copy finds the lock taken, asks the first to
// raise its window and ends. A listener thread answers every request at once, whatever the main
// thread is busy with, so a copy that gets no answer within a second knows the holder is stuck
// (stopped, or an orphan of a killed copy): it says so and starts on its own.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace lume::platform {

class SingleInstance {
 public:
  enum class Claim { First, OtherRaised, Unavailable };

  // Takes the lock for `key`, or asks the holder to raise its window.
  Claim Acquire(const std::string& key);
  // True once for every raise request that reached this copy since the last call.
  bool RaiseRequested();
  // Readable when a raise request waits; -1 when there is no listener.
  int ListenFd() const { return raiseRead_; }
  void Release();
  ~SingleInstance() { Release(); }

 private:
  // True when the copy listening on the socket answered a raise request within a second.
  bool AskHolderToRaise();
  void Listen();
  void Answer(int connection);

  int lockFd_ = -1;
  int listenFd_ = -1;
  // The listener thread writes a byte to the raise pipe for every request it answered, and ends
  // when the stop pipe is written.
  int raiseRead_ = -1;
  int raiseWrite_ = -1;
  int stopRead_ = -1;
  int stopWrite_ = -1;
  std::thread listener_;
  std::string socketPath_;
};

}  // namespace lume::platform

// The periodic tick on a thread of its own. Besides calling the game's callback it makes a
// file descriptor readable, so that an idle main thread can sleep until the next tick.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "platform/platform.h"

namespace lume::platform {

class Ticker {
 public:
  Ticker();
  ~Ticker();
  void Start(int periodMilliseconds, TickCallback callback, uint32_t id);
  void Stop();
  uint32_t Fired() const { return fired_.load(std::memory_order_acquire); }
  // Odd while a tick is being fired (see Backend::TickSequence).
  uint32_t Sequence() const { return sequence_.load(std::memory_order_acquire); }
  // Readable after every tick until `ClearSignal`.
  int SignalFd() const { return signalFd_; }
  void ClearSignal();

 private:
  std::thread thread_;
  std::atomic<bool> running_{false};
  std::atomic<uint32_t> fired_{0};
  std::atomic<uint32_t> sequence_{0};
  int signalFd_ = -1;
};

}  // namespace lume::platform

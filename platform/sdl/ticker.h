// The periodic tick, kept by the kernel in a timer file descriptor and fired by the main thread.
// The descriptor counts every period that elapses, so the thread that services it fires each
// elapsed tick exactly once, late ones at once: the countdowns run down by the ticks that passed
// even while the main thread was held (a box, a long step, a program it waits for). An idle main
// thread sleeps on the descriptor itself, so a tick costs one wake-up, not one for a ticker
// thread and another for the thread it signals.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/platform.h"

namespace lume::platform {

class Ticker {
 public:
  Ticker();
  ~Ticker();
  Ticker(const Ticker&) = delete;
  Ticker& operator=(const Ticker&) = delete;

  void Start(int periodMilliseconds, TickCallback callback, uint32_t id);
  void Stop();
  // Fires every tick that fell due since the last call. Main thread only.
  void Service();
  // Readable while a tick is due and not yet serviced.
  int Fd() const { return timerFd_; }
  uint32_t Fired() const { return fired_.load(std::memory_order_acquire); }
  // Odd while a tick is being fired (see Backend::TickSequence).
  uint32_t Sequence() const { return sequence_.load(std::memory_order_acquire); }

 private:
  int timerFd_ = -1;
  TickCallback callback_ = nullptr;
  uint32_t id_ = 0;
  std::atomic<uint32_t> fired_{0};
  std::atomic<uint32_t> sequence_{0};
};

}  // namespace lume::platform

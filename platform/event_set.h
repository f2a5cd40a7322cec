// Auto-reset events that one thread waits on together, as a worker waits for its command and
// its buffer notifications. Signalling never blocks and never allocates, so a mixer callback may
// signal; waiting blocks in the kernel (no spinning).
#pragma once

#include <atomic>
#include <cstdint>

namespace lume::platform {

class EventSet {
 public:
  static constexpr int MaxEvents = 31;

  // Sets event `index` (0..30). A set event stays set until a wait takes it.
  void Signal(int index);
  // Blocks until at least one event is set, clears the lowest-numbered one and returns its
  // index: when several are set, the lowest index wins.
  int WaitAny();
  // Blocks until no event is set and the waiting thread is blocked in `WaitAny`: everything
  // signalled so far has been taken and handled.
  void WaitUntilIdle();
  // True while the waiting thread is blocked in `WaitAny` with nothing set.
  bool Idle() const;
  // How often `WaitAny` woke from the kernel (a measure of how busy the waiter is).
  uint64_t WakeUps() const { return wakeUps_.load(std::memory_order_relaxed); }

 private:
  static constexpr uint32_t WaiterBlocked = 1u << 31;
  std::atomic<uint32_t> word_{0};
  std::atomic<uint64_t> wakeUps_{0};
};

}  // namespace lume::platform

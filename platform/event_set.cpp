/*
 * Keeps every event as one bit of a single atomic word, with the top bit marking that the waiter
 * is blocked. Signal sets a bit and wakes waiters. WaitAny takes the lowest bit, or sets the mark
 * and sleeps. WaitUntilIdle waits for the word to hold the mark alone.
 */
#include "platform/event_set.h"

#include <bit>

namespace lume::platform {

void EventSet::Signal(int index) {
  word_.fetch_or(1u << index, std::memory_order_acq_rel);
  word_.notify_all();
}

int EventSet::WaitAny() {
  uint32_t value = word_.load(std::memory_order_acquire);
  for (;;) {
    uint32_t pending = value & ~WaiterBlocked;
    if (pending != 0) {
      // Lowest set bit: pending 0b0110 gives 0b0010.
      uint32_t bit = pending & (~pending + 1);
      // Taking an event also clears the blocked mark, so Idle is false until the waiter blocks
      // again.
      if (word_.compare_exchange_weak(value, value & ~bit & ~WaiterBlocked, std::memory_order_acq_rel)) {
        return std::countr_zero(bit);
      }
      continue;
    }
    if ((value & WaiterBlocked) == 0) {
      if (!word_.compare_exchange_weak(value, value | WaiterBlocked, std::memory_order_acq_rel)) continue;
      value |= WaiterBlocked;
      // Whoever waits for this thread to be idle may look now.
      word_.notify_all();
    }
    word_.wait(value, std::memory_order_acquire);
    wakeUps_.fetch_add(1, std::memory_order_relaxed);
    value = word_.load(std::memory_order_acquire);
  }
}

void EventSet::WaitUntilIdle() {
  uint32_t value = word_.load(std::memory_order_acquire);
  while (value != WaiterBlocked) {
    word_.wait(value, std::memory_order_acquire);
    value = word_.load(std::memory_order_acquire);
  }
}

bool EventSet::Idle() const { return word_.load(std::memory_order_acquire) == WaiterBlocked; }

}  // namespace lume::platform

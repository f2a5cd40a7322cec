/*
 * Delivers periodic ticks through a monotonic timerfd. Start arms it and stores the callback and
 * id. Service, called when the descriptor is readable, runs the callback once per elapsed period,
 * and Stop disarms the timer.
 */
#include "platform/sdl/ticker.h"

#include <sys/timerfd.h>
#include <unistd.h>

namespace lume::platform {

Ticker::Ticker() : timerFd_(::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {}

Ticker::~Ticker() {
  if (timerFd_ >= 0) ::close(timerFd_);
}

void Ticker::Start(int periodMilliseconds, TickCallback callback, uint32_t id) {
  Stop();
  callback_ = callback;
  id_ = id;
  // Drift-free: the kernel keeps each tick due one period after the previous one was due.
  const long nanoseconds = static_cast<long>(periodMilliseconds) * 1000000L;
  itimerspec period{};
  // For example, 16 ms gives {0, 16000000} and 1500 ms gives {1, 500000000}.
  period.it_interval = {nanoseconds / 1000000000L, nanoseconds % 1000000000L};
  period.it_value = period.it_interval;
  if (timerFd_ < 0 || ::timerfd_settime(timerFd_, 0, &period, nullptr) != 0) {
    LogError("lume: cannot start the tick timer");
    callback_ = nullptr;
  }
}

void Ticker::Stop() {
  if (timerFd_ >= 0) {
    itimerspec disarmed{};
    ::timerfd_settime(timerFd_, 0, &disarmed, nullptr);
    uint64_t dropped = 0;
    // Draining the pending count leaves no stale expiration for a later Start.
    [[maybe_unused]] ssize_t got = ::read(timerFd_, &dropped, sizeof dropped);
  }
  callback_ = nullptr;
}

void Ticker::Service() {
  if (!callback_) return;
  uint64_t due = 0;
  // The descriptor is non-blocking, so when no period has elapsed the read fails and nothing runs.
  if (::read(timerFd_, &due, sizeof due) != static_cast<ssize_t>(sizeof due)) return;
  for (uint64_t i = 0; i < due; ++i) {
    // Together with the increment after the call, this keeps sequence_ odd while the callback
    // runs.
    sequence_.fetch_add(1, std::memory_order_acq_rel);
    fired_.fetch_add(1, std::memory_order_acq_rel);
    callback_(id_);
    sequence_.fetch_add(1, std::memory_order_acq_rel);
  }
}

}  // namespace lume::platform

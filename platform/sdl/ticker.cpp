#include "platform/sdl/ticker.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>

namespace lume::platform {

Ticker::Ticker() : signalFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

Ticker::~Ticker() {
  Stop();
  if (signalFd_ >= 0) ::close(signalFd_);
}

void Ticker::Start(int periodMilliseconds, TickCallback callback, uint32_t id) {
  Stop();
  running_ = true;
  thread_ = std::thread([this, periodMilliseconds, callback, id] {
    // Drift-free: each tick is due one period after the previous one was due.
    auto period = std::chrono::milliseconds(periodMilliseconds);
    auto due = std::chrono::steady_clock::now() + period;
    const uint64_t one = 1;
    while (running_.load(std::memory_order_relaxed)) {
      std::this_thread::sleep_until(due);
      if (!running_.load(std::memory_order_relaxed)) break;
      sequence_.fetch_add(1, std::memory_order_acq_rel);
      fired_.fetch_add(1, std::memory_order_acq_rel);
      callback(id);
      sequence_.fetch_add(1, std::memory_order_acq_rel);
      if (signalFd_ >= 0) [[maybe_unused]] ssize_t written = ::write(signalFd_, &one, sizeof one);
      due += period;
    }
  });
}

void Ticker::Stop() {
  running_ = false;
  if (thread_.joinable()) thread_.join();
}

void Ticker::ClearSignal() {
  uint64_t count = 0;
  if (signalFd_ >= 0) [[maybe_unused]] ssize_t got = ::read(signalFd_, &count, sizeof count);
}

}  // namespace lume::platform

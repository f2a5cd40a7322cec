// The 33 ms tick, fired once for every period that elapsed (late ones at once after the main
// thread was held), and touching only atomic words, which other threads read: the countdowns
// fall by the ticks that passed, even while logic steps are late or skipped.
#include "app/app.h"

namespace lume::app {
namespace {

// Only a count above 0 falls: a negative one stays where it is rather than running on down.
void CountDown(std::atomic<int32_t>& countdown) {
  int32_t value = countdown.load(std::memory_order_relaxed);
  if (value > 0) countdown.store(value - 1, std::memory_order_relaxed);
}

}  // namespace

void FrameTick(uint32_t timerId) {
  if (timerId != core::Ticks.TimerId) return;
  core::Ticks.TickPending.store(1, std::memory_order_relaxed);
  CountDown(core::Ticks.WaitCountdown);
  CountDown(core::Ticks.MessageCountdown);
  for (auto& countdown : core::Ticks.CellCountdowns) CountDown(countdown);
  core::Ticks.TickCounter.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace lume::app

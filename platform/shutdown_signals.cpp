#include "platform/shutdown_signals.h"

#include <signal.h>

#include <atomic>

namespace lume::platform {
namespace {

std::atomic<int> g_signalled{0};

void OnSignal(int) { g_signalled.store(1, std::memory_order_relaxed); }

}  // namespace

void InstallShutdownSignals() {
  g_signalled = 0;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  // A write past the file-size limit then fails like a full disk (the save says so and the old
  // file stays) instead of killing the program and the game with it.
  ::signal(SIGXFSZ, SIG_IGN);
}

bool ShutdownSignalled() { return g_signalled.load(std::memory_order_relaxed) != 0; }

}  // namespace lume::platform

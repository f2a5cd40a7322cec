/*
 * Keeps one copy running per user and key. Acquire takes an exclusive flock on a lock file named
 * from the user id and a hash of the key, and on success listens on a Unix socket with the same
 * stem from a listener thread. A copy that finds the lock taken connects, sends one request byte
 * and waits for one answer byte. The listener answers and writes a byte to the raise pipe, which
 * the main thread drains with RaiseRequested. Release stops the thread through the stop pipe
 * before anything is closed.
 */
#include "platform/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

namespace lume::platform {
namespace {

// The whole protocol is these two bytes: the asking copy sends RaiseRequest and counts only a
// RaiseAnswer reply as success.
constexpr char RaiseRequest = 'R';
constexpr char RaiseAnswer = 'A';
// One deadline covers both the connect retries and the wait for the answer, so the asking copy
// waits about this long in all.
constexpr auto AnswerTimeLimit = std::chrono::seconds(1);

// An unset or empty XDG_RUNTIME_DIR falls back to /tmp, where the user id in the file name keeps
// users apart.
std::string RuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime) return runtime;
  return "/tmp";
}

// Folds each byte of the key in by xor and then multiply, and prints the 64-bit result as exactly
// 16 lowercase hex digits, so the file names have a fixed length whatever the key.
std::string KeyHash(const std::string& key) {
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : key) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

bool FillAddress(sockaddr_un& address, const std::string& path) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // sun_path must hold the path and its terminating zero, hence >=. A longer path is refused
  // rather than cut short.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// The result is clamped at 0, so poll with an expired deadline returns at once instead of blocking
// as a negative timeout would.
int MillisecondsLeft(std::chrono::steady_clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits until `fd` is readable or the deadline passes.
bool Readable(int fd, std::chrono::steady_clock::time_point deadline) {
  pollfd entry{fd, POLLIN, 0};
  for (;;) {
    int ready = ::poll(&entry, 1, MillisecondsLeft(deadline));
    if (ready > 0) return true;
    // When a signal interrupts poll, it is retried with the time that remains. A timeout or any
    // other error counts as not readable.
    if (ready == 0 || errno != EINTR) return false;
  }
}

void ClosePair(int& a, int& b) {
  if (a >= 0) ::close(a);
  if (b >= 0) ::close(b);
  a = b = -1;
}

}  // namespace

SingleInstance::Claim SingleInstance::Acquire(const std::string& key) {
  std::string stem = RuntimeFolder() + "/lume-" + std::to_string(::getuid()) + "-" + KeyHash(key);
  std::string lockPath = stem + ".lock";
  socketPath_ = stem + ".sock";
  // Release never removes the lock file. Only the flock on it marks the holder, and closing the
  // descriptor drops that flock.
  lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd_ < 0) return Claim::Unavailable;
  sockaddr_un address;
  if (!FillAddress(address, socketPath_)) return Claim::Unavailable;
  // With LOCK_NB, a held lock fails at once instead of waiting for the holder to exit.
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    ::close(lockFd_);
    lockFd_ = -1;
    if (AskHolderToRaise()) return Claim::OtherRaised;
    // The holder cannot be reached: this copy runs without the lock, and takes the socket over
    // so that later copies raise it.
    LogError("lume: another copy of this game holds its lock but did not answer within a second; starting anyway");
  }
  // We hold the lock (or its holder is stuck), so any socket file left is stale.
  ::unlink(socketPath_.c_str());
  // The socket is non-blocking so that Listen's accept loop can drain every waiting connection and
  // stop when accept4 fails.
  listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  // If the socket cannot be made, bound or listened on, the copy still counts as First but has no
  // listener, and ListenFd stays -1.
  if (listenFd_ >= 0 &&
      (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listenFd_, 4) != 0)) {
    ::close(listenFd_);
    listenFd_ = -1;
  }
  int raise[2];
  int stop[2];
  // The raise pipe is non-blocking so RaiseRequested can read it empty without waiting. The stop
  // pipe stays blocking because only poll watches it.
  if (listenFd_ >= 0 && ::pipe2(raise, O_CLOEXEC | O_NONBLOCK) == 0) {
    if (::pipe2(stop, O_CLOEXEC) == 0) {
      raiseRead_ = raise[0];
      raiseWrite_ = raise[1];
      stopRead_ = stop[0];
      stopWrite_ = stop[1];
      // The thread starts only after every descriptor it reads has been set.
      listener_ = std::thread([this] { Listen(); });
    } else {
      ClosePair(raise[0], raise[1]);
    }
  }
  return Claim::First;
}

// The holder may be starting and not yet listening: connecting is tried again until the second
// is over.
bool SingleInstance::AskHolderToRaise() {
  const auto deadline = std::chrono::steady_clock::now() + AnswerTimeLimit;
  sockaddr_un address;
  if (!FillAddress(address, socketPath_)) return false;
  do {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      char answer = 0;
      // MSG_NOSIGNAL turns a closed peer into a failed send instead of SIGPIPE.
      bool answered = ::send(fd, &RaiseRequest, 1, MSG_NOSIGNAL) == 1 && Readable(fd, deadline) &&
                      ::recv(fd, &answer, 1, 0) == 1 && answer == RaiseAnswer;
      ::close(fd);
      return answered;
    }
    ::close(fd);
    ::usleep(20000);
  } while (MillisecondsLeft(deadline) > 0);
  return false;
}

void SingleInstance::Listen() {
  pollfd fds[2] = {{listenFd_, POLLIN, 0}, {stopRead_, POLLIN, 0}};
  for (;;) {
    // There is no timeout, so only a stop byte or an error other than EINTR ends the thread.
    if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
    if (fds[1].revents) return;
    if (!(fds[0].revents & POLLIN)) continue;
    for (;;) {
      // The accepted connection is blocking, so Answer bounds its own wait with Readable.
      int connection = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) break;
      Answer(connection);
      ::close(connection);
    }
  }
}

// A request that does not come at once is not waited for: the next copy must not be held up.
void SingleInstance::Answer(int connection) {
  char request = 0;
  // 200 ms limits how long one silent client can hold the listener.
  if (!Readable(connection, std::chrono::steady_clock::now() + std::chrono::milliseconds(200))) return;
  if (::recv(connection, &request, 1, 0) != 1 || request != RaiseRequest) return;
  [[maybe_unused]] ssize_t sent = ::send(connection, &RaiseAnswer, 1, MSG_NOSIGNAL);
  const char note = 1;
  // One note is written per answered request, which makes raiseRead_ readable for the main thread.
  [[maybe_unused]] ssize_t noted = ::write(raiseWrite_, &note, 1);
}

bool SingleInstance::RaiseRequested() {
  if (raiseRead_ < 0) return false;
  // Reads the pipe until it is empty, so any number of pending notes give one true. For example,
  // three requests before a call give true, and the next call gives false.
  bool requested = false;
  char notes[64];
  while (::read(raiseRead_, notes, sizeof notes) > 0) requested = true;
  return requested;
}

void SingleInstance::Release() {
  if (listener_.joinable()) {
    const char stop = 1;
    // The stop byte is written and the thread joined before any pipe is closed, so the listener
    // never uses a closed descriptor.
    [[maybe_unused]] ssize_t written = ::write(stopWrite_, &stop, 1);
    listener_.join();
  }
  ClosePair(stopRead_, stopWrite_);
  ClosePair(raiseRead_, raiseWrite_);
  // Only a copy that listened removes the socket file.
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    ::unlink(socketPath_.c_str());
    listenFd_ = -1;
  }
  if (lockFd_ >= 0) {
    ::close(lockFd_);
    lockFd_ = -1;
  }
}

}  // namespace lume::platform

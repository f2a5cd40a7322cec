#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lume::platform {
namespace {

std::string RuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime) return runtime;
  return "/tmp";
}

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
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

}  // namespace

SingleInstance::Claim SingleInstance::Acquire(const std::string& key) {
  std::string stem = RuntimeFolder() + "/lume-" + std::to_string(::getuid()) + "-" + KeyHash(key);
  std::string lockPath = stem + ".lock";
  socketPath_ = stem + ".sock";
  lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd_ < 0) return Claim::Unavailable;
  sockaddr_un address;
  if (!FillAddress(address, socketPath_)) return Claim::Unavailable;
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    ::close(lockFd_);
    lockFd_ = -1;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0) {
      if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const char request = 'R';
        // The first copy may close the connection at once: no SIGPIPE for that.
        [[maybe_unused]] ssize_t sent = ::send(fd, &request, 1, MSG_NOSIGNAL);
      }
      ::close(fd);
    }
    return Claim::OtherRaised;
  }
  // We hold the lock, so any socket file left is stale.
  ::unlink(socketPath_.c_str());
  listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listenFd_ >= 0 &&
      (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listenFd_, 4) != 0)) {
    ::close(listenFd_);
    listenFd_ = -1;
  }
  return Claim::First;
}

bool SingleInstance::RaiseRequested() {
  if (listenFd_ < 0) return false;
  // Asked every turn of the loop: a look at the socket costs nothing, where an accept with no
  // caller waiting still makes (and throws away) a socket.
  pollfd waiting{listenFd_, POLLIN, 0};
  if (::poll(&waiting, 1, 0) <= 0) return false;
  bool requested = false;
  for (;;) {
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) break;
    requested = true;
    ::close(fd);
  }
  return requested;
}

void SingleInstance::Release() {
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

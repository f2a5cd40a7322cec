#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/shutdown_signals.h"
#include "platform/trace.h"

extern char** environ;

namespace lume::platform {
namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The folders of PATH, each with a trailing '/'. An empty entry (the current folder, by the old
// convention) is skipped: the game folder, the current one, is searched before PATH anyway.
std::vector<std::string> SearchPath() {
  const char* variable = std::getenv("PATH");
  std::string list = variable ? variable : "/usr/bin:/bin";
  std::vector<std::string> folders;
  for (size_t start = 0; start <= list.size();) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) folders.push_back(list.substr(start, end - start) + "/");
    start = end + 1;
  }
  return folders;
}

RawJson JsonWords(const std::vector<std::string>& words) {
  std::string json = "[";
  for (size_t i = 1; i < words.size(); ++i) {
    if (i > 1) json += ',';
    json += JsonQuote(words[i]);
  }
  return RawJson{json + "]"};
}

// Starts the program; the process id, or 0 with `reason` set.
pid_t Spawn(const std::string& path, const std::vector<std::string>& words, std::string& reason) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  // Only the standard three descriptors go over: not the game's files, its trace or the lock
  // that keeps a second copy of the game out.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  // The program starts with no signal blocked and with the default action for the signals this
  // one ignores (a write past the file-size limit, a closed pipe).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGXFSZ);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  int error = ::posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error == 0) return pid;
  reason = std::strerror(error);
  return 0;
}

// Waits for the program's end; its exit status.
int WaitForExit(pid_t pid) {
  int status = 0;
  int result = -1;
  bool passedOn = false;
  ActiveBackend().AwaitProgram([&] {
    if (ShutdownSignalled() && !passedOn) {
      ::kill(pid, SIGTERM);
      passedOn = true;
    }
    pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      result = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
      return true;
    }
    return done < 0 && errno != EINTR;
  });
  return result;
}

}  // namespace

std::string FindProgram(const std::string& name, const std::vector<std::string>& folders) {
  for (const std::vector<std::string>& list : {folders, SearchPath()}) {
    for (const std::string& folder : list) {
      if (IsExecutableFile(folder + name)) return folder + name;
    }
  }
  return {};
}

ProgramRun RunProgram(const std::vector<std::string>& words, const std::vector<std::string>& folders) {
  ProgramRun run;
  if (words.empty()) {
    run.reason = "no program is named";
    Trace("spawn", {{"program", std::string()}, {"arguments", RawJson{"[]"}}, {"reason", run.reason}});
    return run;
  }
  std::string path = FindProgram(words[0], folders);
  if (path.empty()) {
    run.reason = "not found in the program's folder, the game folder or PATH";
    Trace("spawn", {{"program", words[0]}, {"arguments", JsonWords(words)}, {"reason", run.reason}});
    return run;
  }
  pid_t pid = Spawn(path, words, run.reason);
  if (pid == 0) {
    Trace("spawn", {{"program", path}, {"arguments", JsonWords(words)}, {"reason", run.reason}});
    return run;
  }
  run.started = true;
  Trace("spawn", {{"program", path}, {"arguments", JsonWords(words)}});
  run.exitStatus = WaitForExit(pid);
  Trace("exit", {{"program", path}, {"status", static_cast<int64_t>(run.exitStatus)}});
  return run;
}

}  // namespace lume::platform

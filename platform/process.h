// Another program started and waited for (the movie player). It runs without a shell, its
// arguments handed over as a list, so nothing in them is ever read as a command.
#pragma once

#include <string>
#include <vector>

namespace lume::platform {

// The path of the program file `name` (a bare file name): in the first of `folders` (each with a
// trailing '/') that holds an executable file of that name, else in the first folder of PATH that
// does; empty when none does.
std::string FindProgram(const std::string& name, const std::vector<std::string>& folders);

// How a run of another program ended.
struct ProgramRun {
  bool started = false;
  int exitStatus = 0;  // its exit code; 128 + the signal's number when a signal ended it
  std::string reason;  // why it could not be started
};

// Runs the program `words[0]` found by `FindProgram` in `folders`, handing it `words` as its
// arguments (its own name first), in the current folder, with this program's environment and no
// open file but standard input, output and error; returns when it has exited. The ticker keeps
// firing meanwhile (headless, at the pace of the real clock while the program runs), and a
// termination signal that arrives meanwhile is passed on to the program. The trace gets a `spawn`
// line (the program, its arguments, and the reason when it could not be started) and, once it
// has ended, an `exit` line with its status.
ProgramRun RunProgram(const std::vector<std::string>& words, const std::vector<std::string>& folders);

}  // namespace lume::platform

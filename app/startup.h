// Start-up in the system's fixed order, the run, and the shutdown after the message loop.
#pragma once

#include "app/command_line.h"

namespace lume::app {

// Runs the program for the parsed command line; returns the process exit code.
int RunProgram(const CommandLine& commandLine);

}  // namespace lume::app

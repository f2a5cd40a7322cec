// The verbs of lume-tool. Each verb lives in its own file and is listed in verbs.cpp.
#pragma once

#include <string>
#include <vector>

namespace lume::tools {

// Exit codes of every verb.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFailed = 1;
inline constexpr int ExitUsage = 2;

struct Verb {
  const char* name;
  const char* usage;
  int (*run)(const std::vector<std::string>& args);
};

const std::vector<Verb>& Verbs();

// Prints "usage: lume-tool USAGE" and returns ExitUsage.
int UsageError(const char* usage);
// Prints "lume-tool: FILE: REASON" and returns ExitFailed.
int Failure(const std::string& file, const std::string& reason);

int RunSample(const std::vector<std::string>& args);
int RunAsm(const std::vector<std::string>& args);
int RunDis(const std::vector<std::string>& args);
int RunImg(const std::vector<std::string>& args);
int RunVoi(const std::vector<std::string>& args);
int RunSave(const std::vector<std::string>& args);
int RunTables(const std::vector<std::string>& args);

}  // namespace lume::tools

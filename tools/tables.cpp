// `lume-tool tables`: the unlock tables' text to the ".ev" and ".cg" files (build), and the
// files back to text on stdout (print). GAME, the game package that the scenes' starts name
// labels of, is its stem or its scenario text.
#include <cstdio>
#include <optional>

#include "platform/files.h"
#include "tools/package_source.h"
#include "tools/unlock_tables.h"
#include "tools/verbs.h"

namespace lume::tools {
namespace {

// Printed after "usage: lume-tool " by UsageError when ParseArgs refuses the arguments; the verb
// list in verbs.cpp carries the same text for "tables".
constexpr const char* TablesUsage = "tables build SRC.txt -o STEM [--package GAME] | tables print STEM [--package GAME]";

// The parsed command line: output stays empty for print, and package stays empty when no --package
// was given, which RunTables takes as no game package.
struct TablesArgs {
  std::string verb;
  std::string input;
  std::string output;
  std::string package;
};

// The verb, one input and the options; nothing when they do not fit the usage.
std::optional<TablesArgs> ParseArgs(const std::vector<std::string>& args) {
  // args[0] is taken as the verb without checking; the final test below refuses any verb but build
  // and print.
  if (args.empty()) return std::nullopt;
  TablesArgs parsed{args[0], "", "", ""};
  for (size_t i = 1; i < args.size(); ++i) {
    // -o and --package take the next argument as their value, and anything else is the input; for
    // example {"build", "a.txt", "-o", "out"} gives input a.txt and output out.
    std::string* option = args[i] == "-o" ? &parsed.output : args[i] == "--package" ? &parsed.package : nullptr;
    if (option) {
      // A trailing option without its value, or an option whose field is already set, does not fit
      // the usage.
      if (i + 1 >= args.size() || !option->empty()) return std::nullopt;
      *option = args[++i];
    } else if (parsed.input.empty()) {
      parsed.input = args[i];
    } else {
      return std::nullopt;
    }
  }
  // build needs -o for the stem it writes, and print must not have it, since print writes to
  // stdout.
  const bool build = parsed.verb == "build" && !parsed.output.empty();
  const bool print = parsed.verb == "print" && parsed.output.empty();
  if (parsed.input.empty() || (!build && !print)) return std::nullopt;
  return parsed;
}

struct LabelsRead {
  LabelNames names;
  std::string failedFile;
  std::string reason;
};

// The label names of GAME: its scenario text assembled, or the package's label table and names
// (a package without names has none).
LabelsRead ReadLabels(const std::string& game) {
  PackageFiles files;
  if (EndsWithIgnoringCase(game, ".txt")) {
    PackageSource source = AssembledSource(game);
    if (!source.failedFile.empty()) return {{}, source.failedFile, source.reason};
    files = std::move(source.files);
  } else {
    // The label table must be read, but a missing .lbn becomes an empty vector, so LabelNamesOf
    // counts min(lb/4, 0) = 0 records and the package names no label.
    std::optional<std::vector<uint8_t>> lb = platform::ReadWholeFile(game + ".lb");
    if (!lb) return {{}, game + ".lb", "cannot read the label table"};
    files.lb = std::move(*lb);
    files.lbn = platform::ReadWholeFile(game + ".lbn").value_or(std::vector<uint8_t>{});
  }
  return {LabelNamesOf(files), "", ""};
}

int Build(const TablesArgs& args, const LabelNames* labels) {
  std::optional<std::vector<uint8_t>> text = platform::ReadWholeFile(args.input);
  if (!text) return Failure(args.input, "cannot read");
  UnlockTablesResult result =
      BuildUnlockTables(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), args.input, labels);
  // Every collected error is printed, one a line, and no file is written.
  if (!result.errors.empty()) {
    for (const std::string& error : result.errors) std::fprintf(stderr, "%s\n", error.c_str());
    return ExitFailed;
  }
  // .ev is written before .cg, so a failure writing .cg leaves the new .ev in place.
  for (const auto& [extension, bytes] : {std::pair{".ev", &result.files.ev}, std::pair{".cg", &result.files.cg}}) {
    platform::WriteResult written = platform::WriteWholeFile(args.output + extension, *bytes);
    if (!written) return Failure(args.output + extension, "cannot write: " + written.reason);
  }
  return ExitOk;
}

int Print(const TablesArgs& args, const LabelNames* labels) {
  std::optional<std::vector<uint8_t>> files[2];
  const char* const extensions[2] = {".ev", ".cg"};
  const size_t sizes[2] = {EventFileSize, CgFileSize};
  for (int i = 0; i < 2; ++i) {
    const std::string name = args.input + extensions[i];
    files[i] = platform::ReadWholeFile(name);
    if (!files[i]) return Failure(name, "cannot read");
    // Checking each size here names the file that is wrong; PrintUnlockTables refuses the same
    // sizes with one message for both.
    if (files[i]->size() != sizes[i]) {
      return Failure(name, std::to_string(files[i]->size()) + " bytes: the file holds " + std::to_string(sizes[i]));
    }
  }
  UnlockTablesText result = PrintUnlockTables(*files[0], *files[1], labels);
  if (!result.error.empty()) return Failure(args.input, result.error);
  // A short write or a failing flush both end in ExitFailed, so output lost on the way out is not
  // reported as success.
  if (std::fwrite(result.text.data(), 1, result.text.size(), stdout) != result.text.size() || std::fflush(stdout) != 0) {
    return Failure("stdout", "cannot write");
  }
  return ExitOk;
}

}  // namespace

int RunTables(const std::vector<std::string>& args) {
  std::optional<TablesArgs> parsed = ParseArgs(args);
  if (!parsed) return UsageError(TablesUsage);
  LabelsRead labels;
  if (!parsed->package.empty()) {
    labels = ReadLabels(parsed->package);
    if (!labels.failedFile.empty()) return Failure(labels.failedFile, labels.reason);
  }
  // Without --package the builder and printer get a null pointer and take every start as an
  // offset.
  const LabelNames* names = parsed->package.empty() ? nullptr : &labels.names;
  return parsed->verb == "build" ? Build(*parsed, names) : Print(*parsed, names);
}

}  // namespace lume::tools

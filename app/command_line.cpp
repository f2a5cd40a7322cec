/*
 * Parses the program's arguments into a CommandLine in two passes. The first scan lets --help or
 * --version win over anything else on the line, even unknown options. The second pass reads
 * options and their values in order and collects bare arguments as the game folder. Options that
 * only work headless raise a flag. The checks after the loop then reject more than one folder,
 * those options without --headless, --record with --headless, and --headless without a folder.
 * Each failure returns false with a message in error, and out may already hold the values parsed
 * before it.
 */
#include "app/command_line.h"

#include <charconv>

namespace lume::app {

const char* const UsageText =
    "usage: lume [--scale N|fit] [GAME_DIR]\n"
    "       lume --headless [--ticks N] [--events FILE] [--shot TICK:FILE]... [--trace FILE]\n"
    "                       [--state FILE] [--seed N] [--audio-out FILE] GAME_DIR\n"
    "       lume --record FILE [--state FILE] [--scale N|fit] [GAME_DIR]\n"
    "       lume --help | --version\n"
    "\n"
    "  --scale N|fit    show the 800 x 600 picture N times larger (1 to 4), or as large as fits the\n"
    "                   desktop; remembered in $XDG_CONFIG_HOME/lume/lume.conf\n"
    "  --record FILE    record the session's input for a headless replay\n"
    "  --state FILE     write the game's state as JSON at the end\n"
    "  --headless       run without a window; see the options above\n"
    "  --help           print this text\n"
    "  --version        print the version\n";

namespace {

// Accepts only a whole run of decimal digits that fits 32 bits: an empty string, a sign, trailing
// text or overflow fails, e.g. "12x" stops at 'x' so ptr is not end.
bool ParseUnsigned(const std::string& text, uint32_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out.help = true;
      return true;
    }
    if (arg == "--version") {
      out.version = true;
      return true;
    }
  }
  std::vector<std::string> positional;
  bool headlessOnly = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as the value and moves i past it, so a value is never read as an
    // option: "--trace --ticks" stores "--ticks" as the trace file.
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      into = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--record") {
      if (!value(out.recordFile)) return false;
    } else if (arg == "--ticks") {
      uint32_t ticks = 0;
      if (!value(text)) return false;
      // Zero is refused along with anything ParseUnsigned rejects.
      if (!ParseUnsigned(text, ticks) || ticks == 0) {
        error = "--ticks takes a whole number above 0, not '" + text + "'";
        return false;
      }
      out.options.ticks = ticks;
      headlessOnly = true;
    } else if (arg == "--events") {
      if (!value(out.options.eventsFile)) return false;
      headlessOnly = true;
    } else if (arg == "--shot") {
      if (!value(text)) return false;
      // Splits at the first colon, so the file part may hold colons: "30:a:b.png" gives tick 30
      // and file "a:b.png"; an empty tick, tick 0 or an empty file is refused.
      size_t colon = text.find(':');
      uint32_t tick = 0;
      if (colon == std::string::npos || !ParseUnsigned(text.substr(0, colon), tick) || tick == 0 ||
          colon + 1 == text.size()) {
        error = "--shot takes TICK:FILE with a tick from 1 up, not '" + text + "'";
        return false;
      }
      out.options.shots.push_back(platform::ShotRequest{tick, text.substr(colon + 1)});
      headlessOnly = true;
    } else if (arg == "--trace") {
      if (!value(out.options.traceFile)) return false;
      headlessOnly = true;
    } else if (arg == "--state") {
      if (!value(out.stateFile)) return false;
    } else if (arg == "--seed") {
      uint32_t seed = 0;
      if (!value(text)) return false;
      // Every 32-bit value, 0 included, is accepted here.
      if (!ParseUnsigned(text, seed)) {
        error = "--seed takes a whole number from 0 to 4294967295, not '" + text + "'";
        return false;
      }
      out.options.seed = seed;
      headlessOnly = true;
    } else if (arg == "--scale") {
      if (!value(text)) return false;
      // An empty optional means the text named no scale.
      out.scale = platform::ParseWindowScale(text);
      if (!out.scale) {
        error = "--scale takes 1, 2, 3, 4 or fit, not '" + text + "'";
        return false;
      }
    } else if (arg == "--audio-out") {
      if (!value(out.options.audioOut)) return false;
      headlessOnly = true;
    } else if (arg.starts_with("--")) {
      error = "unknown option " + arg;
      return false;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() > 1) {
    error = "only one game folder may be named";
    return false;
  }
  if (!positional.empty()) out.gameFolder = positional[0];
  // Checked after the loop, so --headless may stand before or after the options that need it.
  if (headlessOnly && !out.headless) {
    error = "--ticks, --events, --shot, --trace, --seed and --audio-out go with --headless";
    return false;
  }
  if (out.headless && !out.recordFile.empty()) {
    error = "--record plays in a window; it does not go with --headless";
    return false;
  }
  // A windowed run may leave gameFolder empty; only a headless run requires one.
  if (out.headless && out.gameFolder.empty()) {
    error = "--headless needs a game folder";
    return false;
  }
  return true;
}

}  // namespace lume::app

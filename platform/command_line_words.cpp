/*
 * Splits a command line with one shared index `at` that each helper advances past what it took.
 * The program's name is read by its simpler rule, then argument words follow one after another.
 * Every word stops at a blank outside quotes.
 */
#include "platform/command_line_words.h"

namespace lume::platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

void SkipBlanks(std::string_view line, size_t& at) {
  while (at < line.size() && IsBlank(line[at])) ++at;
}

// A quote only toggles quoting and is dropped; backslashes are kept as they stand.
std::string ProgramWord(std::string_view line, size_t& at) {
  std::string word;
  bool quoted = false;
  for (; at < line.size(); ++at) {
    char c = line[at];
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && IsBlank(c)) {
      break;
    } else {
      word += c;
    }
  }
  return word;
}

std::string ArgumentWord(std::string_view line, size_t& at) {
  std::string word;
  bool quoted = false;
  while (at < line.size()) {
    char c = line[at];
    if (!quoted && IsBlank(c)) break;
    // Example: `a\\\"b` has three backslashes before a quote. The pair gives one backslash and the
    // odd one makes the quote plain, so the word is `a\"b`.
    if (c == '\\') {
      size_t run = 0;
      while (at < line.size() && line[at] == '\\') {
        ++run;
        ++at;
      }
      bool beforeQuote = at < line.size() && line[at] == '"';
      word.append(beforeQuote ? run / 2 : run, '\\');
      if (beforeQuote && run % 2 == 1) {
        word += '"';
        ++at;
      }
      continue;
    }
    if (c == '"') {
      // Inside quotes, `""` adds one quote and quoting goes on.
      if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
        word += '"';
        at += 2;
      } else {
        quoted = !quoted;
        ++at;
      }
      continue;
    }
    word += c;
    ++at;
  }
  return word;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  size_t at = 0;
  SkipBlanks(line, at);
  if (at == line.size()) return words;
  words.push_back(ProgramWord(line, at));
  // Blanks are skipped before each word, so trailing blanks add no empty word.
  for (SkipBlanks(line, at); at < line.size(); SkipBlanks(line, at)) words.push_back(ArgumentWord(line, at));
  return words;
}

}  // namespace lume::platform

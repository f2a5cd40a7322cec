// The words of a command line, as a program started with that line reads them. The movie player
// is named with its argument on one line of text; these are the rules by which that line falls
// into the program's name and its arguments, so that no shell ever sees it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lume::platform {

// Splits `line` into words:
// - the first word is the program's name: it ends at the first space or tab outside double
//   quotes; the quotes are dropped and nothing else is special in it;
// - the other words are separated by spaces and tabs; a part in double quotes (which may sit
//   inside a word) keeps its spaces, and inside quotes a doubled quote stands for one quote; a
//   quote left open runs to the end of the line;
// - backslashes are plain, except before a double quote: each pair of them gives one backslash,
//   and an odd one left over makes the quote a plain character instead of a delimiter.
// A line of blanks alone has no words.
std::vector<std::string> SplitCommandLine(std::string_view line);

}  // namespace lume::platform

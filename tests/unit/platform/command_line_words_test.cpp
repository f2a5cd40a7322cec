// The movie player's command line falls into words by the quoting rules of the system's command
// lines; nothing in it is ever a command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/command_line_words.h"

namespace lume::platform {
namespace {

TEST(CommandLineWords, SplitByTheQuotingRules) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {R"(play.bin movie\op.gif)", {"play.bin", R"(movie\op.gif)"}},
      {"play.bin", {"play.bin"}},
      {"  play.bin \t a  b\t\tc  ", {"play.bin", "a", "b", "c"}},
      {"", {}},
      {" \t ", {}},
      // Quotes group, also inside a word, and are dropped.
      {R"(play.bin "my movie.gif" x)", {"play.bin", "my movie.gif", "x"}},
      {R"(play.bin a"b c"d e)", {"play.bin", "ab cd", "e"}},
      {R"(play.bin "" x)", {"play.bin", "", "x"}},
      {R"(play.bin "open to the end  )", {"play.bin", "open to the end  "}},
      // A doubled quote inside quotes is one quote; outside quotes it is an empty quoted part.
      {R"(play.bin "say ""hi"" now")", {"play.bin", R"(say "hi" now)"}},
      {R"(play.bin a""b)", {"play.bin", "ab"}},
      // Backslashes are plain but before a quote: pairs halve, an odd one makes the quote plain.
      {R"(play.bin a\b\\c)", {"play.bin", R"(a\b\\c)"}},
      {R"(play.bin a\"b)", {"play.bin", R"(a"b)"}},
      {R"(play.bin a\\"b c")", {"play.bin", R"(a\b c)"}},
      {R"(play.bin a\\\"b c)", {"play.bin", R"(a\"b)", "c"}},
      {R"(play.bin "movies\\" next)", {"play.bin", R"(movies\)", "next"}},
      {R"(play.bin "C:\films\" x")", {"play.bin", R"(C:\films" x)"}},
      // The program's name: quotes group, backslashes are plain.
      {R"("C:\Program Files\play.bin" x)", {R"(C:\Program Files\play.bin)", "x"}},
      {R"("play\"x y)", {R"(play\x)", "y"}},
      // What a shell would act on is plain text here.
      {"play.bin x; rm -rf ~ && $(reboot) | `id` > out",
       {"play.bin", "x;", "rm", "-rf", "~", "&&", "$(reboot)", "|", "`id`", ">", "out"}},
      // UTF-8 passes through untouched.
      {"play.bin \"動画 ソフト\\op.gif\"", {"play.bin", "動画 ソフト\\op.gif"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

}  // namespace
}  // namespace lume::platform

// The headless runner's events file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>

#include "platform/headless/events_file.h"
#include "platform/headless_options.h"
#include "platform/platform.h"

namespace lume::platform {
namespace {

// Each line is a tick, a verb and its arguments. ParseEvents groups the resulting ScriptedEvents
// by tick in byTick, in file order within a tick, and drops text after '#' on whole lines and at
// line ends.
TEST(EventsFileTest, VerbsBecomeMessagesOnTheirTicks) {
  EventsParseResult parsed = ParseEvents(
      "# a comment\n"
      "1 move 10 20\n"
      "2 click 400 300   # trailing comment\n"
      "3 key Alt+X\n"
      "3 wheel down\n"
      "4 answer ok\n"
      "4 dialog text \"二つ の 語\"\n"
      "5 menu none\n"
      "6 menubar 40002\n"
      "6 dialog press 1006 3\n"
      "6 window 1009 2\n"
      "6 window close\n"
      "7 window 1009 -1\n",
      "ev.txt");
  ASSERT_EQ(parsed.error, "");
  // The click on tick 2 yields two events there, and the second is the button press.
  ASSERT_EQ(parsed.byTick[2].size(), 2u);
  EXPECT_EQ(parsed.byTick[2][1].message.kind, MessageKind::LeftDown);
  // Tick 3 holds three events. The release carried over from tick 2's click comes first, ahead of
  // the key and wheel lines written for tick 3.
  ASSERT_EQ(parsed.byTick[3].size(), 3u);
  EXPECT_EQ(parsed.byTick[3][0].message.kind, MessageKind::LeftUp) << "click releases on the next tick";
  // "Alt+X" splits into the key in param1 and the modifier in param2.
  EXPECT_EQ(parsed.byTick[3][1].message.param1, static_cast<int32_t>(Key::X));
  EXPECT_EQ(parsed.byTick[3][1].message.param2, KeyModAlt);
  EXPECT_LT(parsed.byTick[3][2].message.param1, 0) << "a wheel turn toward the user is negative";
  // The dialog verb keeps the rest of its line as text, with the quotation marks removed and the
  // spaces inside them kept.
  EXPECT_EQ(parsed.byTick[4][1].text, "text 二つ の 語");
  // "none" gives the command number 0, while a written 0 is refused in MalformedLinesNameTheLine.
  EXPECT_EQ(parsed.byTick[5][0].number, 0);
  // All four tick 6 lines land on tick 6, in the order they were written.
  ASSERT_EQ(parsed.byTick[6].size(), 4u);
  EXPECT_EQ(parsed.byTick[6][0].kind, ScriptedEvent::Kind::MenuBar);
  EXPECT_EQ(parsed.byTick[6][0].number, 40002);
  EXPECT_EQ(parsed.byTick[6][1].text, "press 1006 3");
  const Message& click = parsed.byTick[6][2].message;
  // A window line becomes a ListWindowCommand message carrying both numbers as its params.
  EXPECT_EQ((std::tuple{click.kind, click.param1, click.param2}), (std::tuple{MessageKind::ListWindowCommand, 1009, 2}));
  EXPECT_EQ(parsed.byTick[6][3].message.param1, 2) << "the close box";
  // -1 is accepted as the second number, while -2 is refused in MalformedLinesNameTheLine.
  EXPECT_EQ(parsed.byTick[7][0].message.param2, -1) << "no line selected";
}

TEST(EventsFileTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  // The byte order mark is dropped before the first tick is read.
  EventsParseResult parsed = ParseEvents("\xEF\xBB\xBF" "1 move 10 20\n2 close\n", "ev.txt");
  ASSERT_EQ(parsed.error, "");
  ASSERT_EQ(parsed.byTick[1].size(), 1u);
  EXPECT_EQ(parsed.byTick[1][0].kind, ScriptedEvent::Kind::MoveCursor);
  EXPECT_EQ(parsed.byTick[1][0].x, 10);
  // Only at the very start: elsewhere the mark is no tick.
  EXPECT_TRUE(ParseEvents("1 close\n\xEF\xBB\xBF" "2 close\n", "ev.txt").error.starts_with("ev.txt:2: the tick must be"));
}

// A recording names the seed its window drew; it is no event of any tick.
TEST(EventsFileTest, TheSeedLineGivesTheRandomNumbersSeed) {
  // 4294967295 is the largest value a 32-bit unsigned seed holds, so this checks the upper bound.
  EventsParseResult parsed = ParseEvents("1 seed 4294967295\n2 close\n", "ev.txt");
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.seed, 4294967295u);
  // The seed line sets parsed.seed and adds nothing to tick 1.
  EXPECT_TRUE(parsed.byTick[1].empty());
  EXPECT_FALSE(ParseEvents("2 close\n", "ev.txt").seed.has_value());
}

TEST(EventsFileTest, MalformedLinesNameTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"0 close", "ev.txt:1: the tick must be"},
      {"x close", "ev.txt:1: the tick must be"},
      {"3", "ev.txt:1: a verb must follow"},
      {"3 jump", "ev.txt:1: unknown verb 'jump'"},
      {"3 move 10", "ev.txt:1: move takes X Y"},
      {"3 move 10 y", "ev.txt:1: move takes two whole numbers"},
      {"3 down middle", "ev.txt:1: down takes left or right"},
      {"3 key F1", "ev.txt:1: unknown key 'F1'"},
      {"3 answer maybe", "ev.txt:1: answer takes ok"},
      {"3 focus sideways", "ev.txt:1: focus takes on or off"},
      {"3 dialog text \"open", "ev.txt:1: unterminated quotation"},
      {"3 dialog select -1", "ev.txt:1: dialog takes select N"},
      {"\n\n3 menu 0", "ev.txt:3: menu takes a command number"},
      {"3 menubar none", "ev.txt:1: menubar takes a command number"},
      {"3 dialog press 1006", "ev.txt:1: dialog takes select N, press ID N"},
      {"3 window", "ev.txt:1: window takes a button number"},
      {"3 window 1009 -2", "ev.txt:1: window takes a button number"},
      {"1 seed -1", "ev.txt:1: seed takes a whole number from 0 to 4294967295"},
      {"1 seed 4294967296", "ev.txt:1: seed takes a whole number"},
      {"1 seed", "ev.txt:1: seed takes a number"},
  };
  for (const auto& [text, prefix] : cases) {
    EventsParseResult parsed = ParseEvents(text, "ev.txt");
    EXPECT_TRUE(parsed.error.starts_with(prefix)) << text << " gave: " << parsed.error;
  }
}

TEST(EventsFileTest, TheRunnerRefusesAMissingFileAndOnePastTheLimit) {
  char folder[] = "/tmp/lume-events-XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const std::string root = std::string(folder) + "/";
  // play.txt is well formed, so it must be accepted.
  std::ofstream(root + "play.txt") << "3 close\n";
  // Sparse: refused from its size without its bytes being read or held.
  std::ofstream(root + "long.txt") << "3 close\n";
  // truncate grows the file to one byte past EventsFileLimit without writing those bytes.
  ASSERT_EQ(::truncate((root + "long.txt").c_str(), static_cast<off_t>(EventsFileLimit + 1)), 0);
  const std::pair<std::string, std::string> cases[] = {
      {"play.txt", ""},
      {"none.txt", "cannot read the events file " + root + "none.txt: No such file or directory"},
      {"long.txt", "the events file " + root + "long.txt is larger than the limit of 16777216 bytes"},
  };
  for (const auto& [file, expected] : cases) {
    HeadlessOptions options;
    options.eventsFile = root + file;
    std::string error;
    // UseHeadlessBackend returns true exactly when no error text is expected.
    EXPECT_EQ(UseHeadlessBackend(options, error), expected.empty()) << file;
    EXPECT_EQ(error, expected) << file;
  }
  std::string error;
  // Default options name no events file, and the call also leaves the runner without the last
  // case's events.
  EXPECT_TRUE(UseHeadlessBackend(HeadlessOptions{}, error)) << "the runner is left without queued events";
  std::system(("rm -rf " + root).c_str());
}

}  // namespace
}  // namespace lume::platform

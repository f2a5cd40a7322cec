// The unlock tables' text of lume-tool: text to files and back unchanged, the records laid out
// where the game reads them, starts by label name, and every error placed at its line and column.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tools/unlock_tables.h"

namespace lume::tools {
namespace {

// A package with labels at three places, two of them at the same place (the lower number names
// it when printed).
LabelNames Labels() {
  // "days" and "also_days" mark one place, "morning" the start and "ending" the place after Wait
  // 2.
  AsmResult game = AssembleScenario(R"(
label morning
  Wait 1
label days = 7
label also_days = 3
  Wait 2
label ending
  End
)",
                                    "game.txt");
  // EXPECT rather than ASSERT because the helper returns a value; a failed assembly still yields
  // names.
  EXPECT_TRUE(game.errors.empty());
  return LabelNamesOf(game.files);
}

// Canonical text: the form `PrintUnlockTables` writes.
constexpr const char* Canonical = R"(flags 0, 0, 1, 0, 0, 0, 0, 0, 0, 255

event 0, 0, "はじめての朝", morning, unlocked
event 2, 0, "EXTRA", ending
event 3, 1, "湖畔の\"一日\"", also_days
event 511, 9, "最後", 1234

cg 0, 0, 0, "cg\\mina_morning.tic", unlocked
cg 511, 9, 11, "cg\\rain_window.tic"
)";

// Copies sizeof(Record) bytes out of the file rather than casting a pointer; the caller keeps
// offset plus size within the file.
template <class Record>
Record RecordAt(const std::vector<uint8_t>& file, size_t offset) {
  Record record;
  std::memcpy(&record, file.data() + offset, sizeof record);
  return record;
}

// Event records follow the flag bytes; with the ten flag bytes and 2200-byte records the size
// check below expects, record 3 starts at 10 + 3 * 2200 = 6610.
save::EventRecord EventAt(const UnlockTableFiles& files, size_t n) {
  return RecordAt<save::EventRecord>(files.ev, save::GlobalFlagCount + n * sizeof(save::EventRecord));
}
// The cg file has no flag prefix, so record n starts at n times the record size.
save::CgRecord CgAt(const UnlockTableFiles& files, size_t n) {
  return RecordAt<save::CgRecord>(files.cg, n * sizeof(save::CgRecord));
}

TEST(UnlockTablesTest, TextBecomesTheFilesTheGameReadsAndComesBackUnchanged) {
  const LabelNames labels = Labels();
  UnlockTablesResult built = BuildUnlockTables(Canonical, "tables.txt", &labels);
  ASSERT_TRUE(built.errors.empty()) << built.errors.front();
  // Both files hold all 512 records whatever the text describes; ev[2] and ev[9] are the third and
  // tenth values of the flags line.
  ASSERT_EQ(built.files.ev.size(), 10u + 512 * 2200);
  ASSERT_EQ(built.files.cg.size(), 512u * 2200);
  EXPECT_EQ(built.files.ev[2], 1);
  EXPECT_EQ(built.files.ev[9], 255);

  const save::EventRecord first = EventAt(built.files, 0);
  EXPECT_EQ(first.Seen, 1);
  EXPECT_EQ(first.Category, 0);
  EXPECT_EQ(first.StartOffset, labels.offsets.at("morning"));
  // The title is stored as zero-terminated Shift-JIS bytes, not the text's UTF-8.
  EXPECT_STREQ(first.Title.data(), "\x82\xcd\x82\xb6\x82\xdf\x82\xc4\x82\xcc\x92\xa9");  // Shift-JIS
  EXPECT_EQ(first.ColourSettings[0], -1) << "no snapshot until the game registers the scene";
  // Event 3 names also_days, yet its start equals that of days because both labels mark one place;
  // printing picks also_days, the label with the lower number.
  EXPECT_EQ(EventAt(built.files, 3).StartOffset, labels.offsets.at("days"));
  // A numeric start is stored unchanged, with no label needed.
  EXPECT_EQ(EventAt(built.files, 511).StartOffset, 1234);
  // An undescribed record is marked unused by category -1 and is not seen.
  const save::EventRecord unused = EventAt(built.files, 1);
  EXPECT_EQ(unused.Category, -1);
  EXPECT_EQ(unused.Seen, 0);

  // A cg line without "unlocked" leaves Unlocked at 0.
  const save::CgRecord picture = CgAt(built.files, 511);
  EXPECT_EQ(picture.Unlocked, 0);
  EXPECT_EQ(picture.Category, 9);
  EXPECT_EQ(picture.PageSlot, 11);
  EXPECT_STREQ(picture.PicturePath.data(), "cg\\rain_window.tic");
  EXPECT_EQ(CgAt(built.files, 0).Unlocked, 1);
  EXPECT_EQ(CgAt(built.files, 1).Category, -1);

  // Printing with the labels reproduces the canonical text byte for byte, so text to files and
  // back is lossless.
  UnlockTablesText printed = PrintUnlockTables(built.files.ev, built.files.cg, &labels);
  ASSERT_EQ(printed.error, "");
  EXPECT_EQ(printed.text, Canonical);
  // Without the package, starts are offsets; the files are the same.
  const std::string offsets = PrintUnlockTables(built.files.ev, built.files.cg, nullptr).text;
  EXPECT_NE(offsets.find("\"はじめての朝\", " + std::to_string(labels.offsets.at("morning")) + ", unlocked"),
            std::string::npos)
      << offsets;
  EXPECT_EQ(BuildUnlockTables(offsets, "offsets.txt", nullptr).files.ev, built.files.ev);
}

// A text of only a comment and blank lines builds full tables of unused records, and printing them
// gives empty text with no flags line.
TEST(UnlockTablesTest, ATextWithNothingGivesTablesOfUnusedRecords) {
  UnlockTablesResult built = BuildUnlockTables("; nothing yet\n\n", "empty.txt", nullptr);
  ASSERT_TRUE(built.errors.empty());
  EXPECT_EQ(EventAt(built.files, 0).Category, -1);
  EXPECT_EQ(CgAt(built.files, 511).Category, -1);
  EXPECT_EQ(PrintUnlockTables(built.files.ev, built.files.cg, nullptr).text, "");
}

// Each error is prefixed "file:line:column", and the column points at the offending item: "512" in
// "event 512" starts at column 7; the two leading spaces put the second "event 1" at column 9.
TEST(UnlockTablesTest, BadTextIsReportedAtItsLineAndColumn) {
  const LabelNames labels = Labels();
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"evnt 1", "t.txt:1:1: 'evnt' is no statement: event, cg or flags"},
      {"event 1, 0, \"a\"", "t.txt:1:1: event takes NUMBER, CATEGORY, \"TITLE\", START [, unlocked]"},
      {"event 512, 0, \"a\", 0", "t.txt:1:7: a record number is 0..511"},
      {"event 1, 0, \"a\", 0\n  event 1, 2, \"b\", 0", "t.txt:2:9: event 1 is described twice"},
      {"event 1, -1, \"a\", 0", "t.txt:1:10: a category is 0..9"},
      {"event 1, 0, \"\", 0", "t.txt:1:13: the title is empty"},
      {"event 1, 0, \"あいうえおかきくけこさしすせそたちつてとなにぬねのab\", 0",
       "t.txt:1:13: the title takes 52 bytes in Shift-JIS; at most 51 fit"},
      {"event 1, 0, \"😀\", 0", "t.txt:1:13: a character of \"😀\" has no Shift-JIS form"},
      {"event 1, 0, \"a\", 8000000", "t.txt:1:18: a start offset is 0..7999999"},
      {"event 1, 0, \"a\", dawn", "t.txt:1:18: the game package has no label 'dawn'"},
      {"event 1, 0, \"a\", morning, seen", "t.txt:1:27: 'seen' is not 'unlocked'"},
      {"cg 1, 0, 12, \"a.tic\"", "t.txt:1:10: a page slot is 0..11"},
      {"cg 1, 0, 0", "t.txt:1:1: cg takes NUMBER, CATEGORY, SLOT, \"PATH\" [, unlocked]"},
      {"flags 1, 2", "t.txt:1:1: flags takes the ten flags' bytes"},
      {"flags 0,0,0,0,0,0,0,0,0,256", "t.txt:1:25: a flag is 0..255"},
      {"flags 0,0,0,0,0,0,0,0,0,0\nflags 0,0,0,0,0,0,0,0,0,0", "t.txt:2:1: the flags are given on line 1"},
  };
  for (const Case& c : cases) {
    UnlockTablesResult built = BuildUnlockTables(c.text, "t.txt", &labels);
    ASSERT_FALSE(built.errors.empty()) << c.text;
    EXPECT_EQ(built.errors.front(), c.error) << c.text;
    // Any error leaves the files empty rather than partly built.
    EXPECT_TRUE(built.files.ev.empty()) << "nothing is made from bad text";
  }
  // A label without the package is its own error, placed at the label's column.
  EXPECT_EQ(BuildUnlockTables("event 1, 0, \"a\", morning", "t.txt", nullptr).errors.front(),
            "t.txt:1:18: label 'morning' needs the game package (--package)");
  // Errors of several lines are all reported.
  EXPECT_EQ(BuildUnlockTables("event 1, 10, \"a\", 0\ncg 600, 0, 0, \"p\"", "t.txt", nullptr).errors.size(), 2u);
}

// Overwrites single 32-bit fields of good files and checks that printing refuses each with its
// message; event fields sit at +4 (category), +8 (start) and +12 (title), cg fields at +4
// (category) and +2124 (page slot).
TEST(UnlockTablesTest, FilesTheTextCannotDescribeAreRefused) {
  const UnlockTableFiles good = BuildUnlockTables("event 4, 1, \"a\", 9\ncg 6, 2, 3, \"p.tic\"", "t.txt", nullptr).files;
  struct Case {
    size_t offset;  // in the .ev file, or past it in the .cg file
    int32_t value;
    const char* error;
  };
  const size_t event4 = save::GlobalFlagCount + 4 * sizeof(save::EventRecord);
  // cg offsets count past the end of the event file so one offset addresses either file; the loop
  // splits it back.
  const size_t cg6 = good.ev.size() + 6 * sizeof(save::CgRecord);
  const Case cases[] = {
      {event4 + 4, 10, "event record 4 has category 10, not 0..9 or -1 (not in use)"},
      {event4 + 8, -5, "event record 4 starts at -5, outside the code image"},
      {event4 + 12, 0, "event record 4 has no title, or one without its terminating zero"},
      {cg6 + 2124, 12, "cg record 6 has page slot 12, not 0..11"},
      {cg6 + 4, -2, "cg record 6 has category -2, not 0..9 or -1 (not in use)"},
  };
  for (const Case& c : cases) {
    UnlockTableFiles files = good;
    std::vector<uint8_t>& file = c.offset < files.ev.size() ? files.ev : files.cg;
    const size_t at = c.offset < files.ev.size() ? c.offset : c.offset - files.ev.size();
    // The value is copied in the machine's byte order.
    std::memcpy(file.data() + at, &c.value, sizeof c.value);
    EXPECT_EQ(PrintUnlockTables(files.ev, files.cg, nullptr).error, c.error);
  }
  UnlockTableFiles unterminated = good;
  // Filling 52 bytes from the title's start with 'a' leaves no terminating zero, which is refused
  // like a missing title.
  std::memset(unterminated.ev.data() + event4 + 12, 'a', 52);
  EXPECT_EQ(PrintUnlockTables(unterminated.ev, unterminated.cg, nullptr).error,
            "event record 4 has no title, or one without its terminating zero");
  // An event file one byte short of its size is refused with some message.
  std::vector<uint8_t> shortFile(good.ev.begin(), good.ev.end() - 1);
  EXPECT_NE(PrintUnlockTables(shortFile, good.cg, nullptr).error, "");
}

}  // namespace
}  // namespace lume::tools
